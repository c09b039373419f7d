/*
 * Keeps Help > Speak Tool Names and its SpokenNames in step with the remembered choice, the
 * settings' lock and the speech module's report. The constructor shows the remembered choice,
 * follow() lays the settings' value and lock over it, and start() asks the module for a voice in
 * the language. The answer arrives in told(), which greys the toggle and picks its tooltip. Names
 * are spoken only while the toggle is checked and the last report is ready.
 */
#include "app/SpeechToggle.h"

#include "app/SpeakNamesSetting.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

SpeechToggle::SpeechToggle(QAction &toggle, Speech &speech, QObject *parent)
    : QObject(parent)
    , toggle_(toggle)
    , speech_(speech)
    , names_(speech)
{
    toggle_.setCheckable(true);
    // Read straight from the files, so the check mark is right before follow() is called.
    toggle_.setChecked(speaknames::remembered());
    // Only the user's own choice is remembered.
    connect(&toggle_, &QAction::triggered, this, [this](bool on) {
        // Without a remember_ hook, the choice is written to the user's settings file.
        if (remember_)
            remember_(on);
        else
            speaknames::remember(on);
        apply();
    });
}

void SpeechToggle::follow(bool on, bool locked)
{
    toggle_.setChecked(on);
    locked_ = locked;
    // Once the module has answered, told() works out the greying and tooltip again with the new
    // lock.
    if (status_)
        told(*status_);
    else
        toggle_.setEnabled(!locked_);
    apply();
}

void SpeechToggle::start(const QLocale &language)
{
    // Kept so the tooltip can name the language when no voice speaks it.
    language_ = language;
    QPointer<SpeechToggle> self = this;
    // The guard drops an answer that comes after this toggle is gone.
    speech_.prepare(language, [self](const SpeechStatus &status) {
        if (self)
            self->told(status);
    });
}

void SpeechToggle::told(const SpeechStatus &status)
{
    status_ = status;
    const char *why = nullptr;
    switch (status.kind) {
    case SpeechStatus::Kind::Ready:
        // Ready leaves why empty, so the tooltip is chosen below by voiceForLanguage.
        break;
    case SpeechStatus::Kind::NoEngine:
        why = QT_TRANSLATE_NOOP("SpeechToggle", "Not available: no speech engine is installed");
        break;
    case SpeechStatus::Kind::NoService:
        why = QT_TRANSLATE_NOOP("SpeechToggle", "Not available: the speech service did not start");
        break;
    case SpeechStatus::Kind::NoVoices:
        why = QT_TRANSLATE_NOOP("SpeechToggle", "Not available: the speech service has no voices installed");
        break;
    case SpeechStatus::Kind::NoSound:
        why = QT_TRANSLATE_NOOP("SpeechToggle", "Not available: there is no sound device to speak with");
        break;
    }
    toggle_.setEnabled(status.ready() && !locked_);
    // The lock comes first, then the reason speech cannot work, then whether a voice speaks the
    // language.
    if (locked_) {
        toggle_.setToolTip(QCoreApplication::translate("Preferences", "Set by your administrator"));
    } else if (why) {
        toggle_.setToolTip(QCoreApplication::translate("SpeechToggle", why));
    } else if (status.voiceForLanguage) {
        toggle_.setToolTip(
            QCoreApplication::translate("SpeechToggle", "Says a tool's name aloud when the pointer rests on it"));
    } else {
        // The language named as its speakers name it: the tooltip is in it.
        const QString language = language_.language() == QLocale::C
                                     ? QLocale::languageToString(QLocale::English)
                                     : language_.nativeLanguageName();
        toggle_.setToolTip(QCoreApplication::translate(
                               "SpeechToggle", "No voice for %1 is installed: the names are read by the voice there is")
                               .arg(language));
    }
    apply();
}

void SpeechToggle::apply()
{
    // Stays silent until a report has come and says ready, whatever the check mark.
    names_.setOn(toggle_.isChecked() && status_ && status_->ready());
}
