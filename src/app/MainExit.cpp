#include "app/Main.h"

#include "app/ExitPolicy.h"
#include "app/Languages.h"
#include "keeping/Keeping.h"
#include "keeping/PictureStore.h"
#include "tools/ToolPanel.h"
#include "widgets/CanvasWidget.h"
#include "windows/AboutForm.h"
#include "windows/Preferences.h"
#include "windows/Printing.h"

#include <QCloseEvent>
#include <QCoreApplication>

// Leaving, printing, the About window and the Preferences window.

void Main::mnuPreferences_Click()
{
    // Open to anyone only while nothing is set: the first setting-up. From
    // then on whatever a grown-up chose is theirs to change.
    const bool gated = !settings_.asItComes();
    if (gated && !exit_->askGrownUp(QCoreApplication::translate("Main", "to change the preferences")))
        return;
    Preferences::Languages spoken{{QStringLiteral("en"), QStringLiteral("English")}};
    for (const QString &code : languages::available()) {
        QString name = QLocale(code).nativeLanguageName();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        spoken << std::pair{code, name};
    }
    Preferences preferences(settings_, [this] { applySettings(); }, spoken, this);
    preferences.setChangeCheck([this, gated](const QString &key, const QString &value) {
        return mayLowerBookLimit(key, value, gated);
    });
    preferences.exec();
}

bool Main::mayLowerBookLimit(const QString &key, const QString &value, bool grownUpPresent)
{
    const bool pictures = key == QLatin1String(settings::kBookPictures);
    Keeping *keeping = session_->keeping();
    if (!keeping || (!pictures && key != QLatin1String(settings::kBookMegabytes)))
        return true;
    const int most = pictures ? value.toInt() : settings_.bookPictures();
    const qint64 mostBytes = pictures ? settings_.bookBytes() : value.toLongLong() * 1000 * 1000;
    const int removed = keeping->store().wouldRemove(most, mostBytes);
    if (removed == 0)
        return true;
    // Never by a wheel turned or a key held by a child: a grown-up says so.
    if (!services_.prompts.askYesNo(QCoreApplication::translate(
            "Main", "With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. "
                    "Remove them?",
            nullptr, removed)))
        return false;
    return grownUpPresent || exit_->askGrownUp(QCoreApplication::translate("Main", "to remove pictures from the Picture Book"));
}

void Main::Command2_Click()
{
    exit_->exitButton();
}

void Main::mnuExit_Click()
{
    exit_->exitMenu();
}

void Main::mnuPrint_Click()
{
    // Greyed in the menu; nothing else reaches it either.
    if (!settings_.printing())
        return;
    // A parent's pause between prints: forty in a row cost paper and ink.
    const qint64 waitMs = settings_.printDelay() * 1000LL - (lastPrint_.isValid() ? lastPrint_.elapsed() : 0);
    if (lastPrint_.isValid() && waitMs > 0) {
        const int seconds = int((waitMs + 999) / 1000);
        services_.prompts.notify(
            QCoreApplication::translate("Main", "The next picture can be printed in %n seconds.", nullptr, seconds));
        return;
    }
    const bool sent = printPicture({services_.prompts, services_.printer, [this](bool visible) { panel_->setVisible(visible); },
                  // The canvas with whatever controls still show on it.
                  [this] { return canvas_->grab().toImage(); }});
    if (sent)
        lastPrint_.start();
}

void Main::mnuAbout_Click()
{
    // A fresh window each time, centred for the screen as it is now.
    AboutForm about(services_.urlOpener, services_.prompts, this);
    // The link leads out of the program as surely as EXIT: it opens only
    // where leaving is simply allowed and a grown-up has not switched it off.
    about.setLinkAllowed(settings_.webLinks() && settings_.leaving() == settings::Leaving::Allowed);
    about.Load();
    about.exec();
}

void Main::closeEvent(QCloseEvent *event)
{
    if (!exit_->mayClose()) {
        event->ignore();
    } else {
        keepPictureNow();
        event->accept();
    }
}
