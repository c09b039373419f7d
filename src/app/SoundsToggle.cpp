/*
 * Keeps Help > Sounds in step with the settings, the sounds module's report and the brush cues.
 * The constructor shows the default choice, follow() lays the settings' value and lock over it,
 * and start() asks the module to get ready. Its answer arrives later in told(), which greys the
 * toggle and sets its tooltip. Each of these paths ends in apply(), so the cues follow the check
 * mark.
 */
#include "app/SoundsToggle.h"

#include "drawing/BrushSounds.h"
#include "settings/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

SoundsToggle::SoundsToggle(QAction &toggle, Sounds &sounds, BrushSounds &cues, QObject *parent)
    : QObject(parent)
    , toggle_(toggle)
    , sounds_(sounds)
    , cues_(cues)
{
    toggle_.setCheckable(true);
    // A default-built Settings gives the default choice; follow() replaces it with what the files
    // say.
    toggle_.setChecked(settings::Settings().sounds());
    // Only the user's own choice is remembered.
    connect(&toggle_, &QAction::triggered, this, [this](bool on) {
        if (remember_)
            remember_(on);
        apply();
    });
    apply();
}

void SoundsToggle::start()
{
    // The module may answer after this toggle is gone; the guard then drops the answer.
    QPointer<SoundsToggle> self = this;
    sounds_.prepare([self](const SoundStatus &status) {
        if (self)
            self->told(status);
    });
}

void SoundsToggle::follow(bool on, bool locked)
{
    toggle_.setChecked(on);
    locked_ = locked;
    // Once the module has answered, told() works out the greying and tooltip again with the new
    // lock; before that, only the lock can grey it.
    if (status_)
        told(*status_);
    else
        toggle_.setEnabled(!locked_);
    if (locked_)
        say(QCoreApplication::translate("Preferences", "Set by your administrator"));
    apply();
}

void SoundsToggle::told(const SoundStatus &status)
{
    status_ = status;
    const char *why = nullptr;
    switch (status.kind) {
    case SoundStatus::Kind::Ready:
        //: Tooltip of Help > Sounds.
        why = QT_TRANSLATE_NOOP("SoundsToggle", "Plays a sound for each tool as it draws");
        break;
    case SoundStatus::Kind::NoModule:
        //: Tooltip of Help > Sounds, greyed.
        why = QT_TRANSLATE_NOOP("SoundsToggle", "Not available: the program was installed without its sounds");
        break;
    case SoundStatus::Kind::NoSound:
        //: Tooltip of Help > Sounds, greyed.
        why = QT_TRANSLATE_NOOP("SoundsToggle", "Not available: there is no sound device to play on");
        break;
    }
    // Usable only when the module is ready and nothing is locked.
    toggle_.setEnabled(status.ready() && !locked_);
    // The administrator's lock is named before any reason the module gives.
    say(locked_ ? QCoreApplication::translate("Preferences", "Set by your administrator")
                : QCoreApplication::translate("SoundsToggle", why));
    apply();
}

void SoundsToggle::say(const QString &why)
{
    toggle_.setToolTip(why);
}

void SoundsToggle::apply()
{
    // The choice stands whether or not the sounds are ready yet: they play
    // from the moment they are.
    cues_.setOn(toggle_.isChecked());
}
