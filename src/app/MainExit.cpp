#include "app/Main.h"

#include "app/Languages.h"
#include "keeping/Keeping.h"
#include "keeping/PictureStore.h"
#include "tools/ToolPanel.h"
#include "widgets/CanvasWidget.h"
#include "windows/AboutForm.h"
#include "windows/Preferences.h"
#include "windows/Printing.h"
#include "windows/QuorvelAd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <functional>

// Leaving, printing, the About window and the Preferences window.

namespace {

// Hears the application told to quit before the toolkit acts on it.
class QuitHeard : public QObject
{
public:
    QuitHeard(std::function<void()> heard, QObject *parent)
        : QObject(parent)
        , heard_(std::move(heard))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            heard_();
        return false; // the toolkit goes on to close every window and end
    }

private:
    std::function<void()> heard_;
};

} // namespace

bool Main::mayLeave()
{
    switch (settings_.leaving()) {
    case settings::Leaving::Allowed:
        break;
    case settings::Leaving::AskGrownUp:
        return grownUp_(QCoreApplication::translate("Main", "to leave the program"));
    case settings::Leaving::NotAllowed:
        // Where it can be changed, and by whom: a parent should not hunt for
        // a switch the administrator holds.
        services_.prompts.notify(
            settings_.locked(QString::fromLatin1(settings::kLeaving))
                ? QCoreApplication::translate("Main", "Leaving the program is switched off on this computer.\n"
                                                      "Set by your administrator.")
                : QCoreApplication::translate("Main", "Leaving the program is switched off on this computer.\n"
                                                      "A grown-up can change this in Edit > Preferences..."));
        return false;
    }
    return true;
}

void Main::mnuPreferences_Click()
{
    // Open to anyone only while nothing is set: the first setting-up. From
    // then on whatever a grown-up chose is theirs to change.
    const bool gated = !settings_.asItComes();
    if (gated && !grownUp_(QCoreApplication::translate("Main", "to change the preferences")))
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
    // Counted as the store prunes: from the first picture that does not fit
    // (newest first), every older one goes.
    int count = 0;
    int removed = 0;
    qint64 bytes = 0;
    bool full = false;
    for (const PictureStore::Entry &e : keeping->store().pictures()) {
        full = full || count >= most || bytes + e.bytes > mostBytes;
        if (full) {
            ++removed;
        } else {
            ++count;
            bytes += e.bytes;
        }
    }
    if (removed == 0)
        return true;
    // Never by a wheel turned or a key held by a child: a grown-up says so.
    if (!services_.prompts.askYesNo(QCoreApplication::translate(
            "Main", "With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. "
                    "Remove them?",
            nullptr, removed)))
        return false;
    return grownUpPresent || grownUp_(QCoreApplication::translate("Main", "to remove pictures from the Picture Book"));
}

void Main::Command2_Click()
{
    if (!mayLeave())
        return;
    // The program goes on under the promotion screen, but its end is near.
    picture().keepSoon();
    showPromotion();
}

void Main::mnuExit_Click()
{
    if (!mayLeave())
        return;
    keepPictureNow();
    showPromotion();
    // The program closes the window itself: no second promotion on the way.
    closingByProgram_ = true;
    close();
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

void Main::showPromotion()
{
    if (!promotion_) {
        // A window of its own rather than a child of this one: it has to stay
        // up, and keep the program running, after this window has closed.
        promotion_ = new QuorvelAd;
        connect(this, &QObject::destroyed, [ad = promotion_] { delete ad; });
    }
    promotion_->present();
}

void Main::QueryUnload(bool &cancel, int unloadMode)
{
    // Only the user's own close can be held back: the program's close comes
    // after the user was let go already.
    cancel = unloadMode == 0 && !mayLeave();
    if (unloadMode == 0 && !cancel)
        showPromotion();
}

void Main::endWithTheSession()
{
    // At logout the session manager first asks the program to save (the
    // picture is kept then) and at last tells it to end; the toolkit turns
    // that into a quit, which closes every window. Left to that, our window
    // would take it for the user's close box: leaving switched off would say
    // so, asking would bring up the gate, and the window would stay, holding
    // up the logout with nobody there to answer. So the window closes first,
    // as the program's own close: the picture kept, nobody asked, no
    // promotion screen, never held back. Only for this close: should
    // something else keep the program running, the child's own ways out
    // still ask as before.
    new QuitHeard(
        [this] {
            if (!isVisible())
                return;
            const QScopedValueRollback byProgram(closingByProgram_, true);
            close();
        },
        this);
}

void Main::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    QueryUnload(cancel, closingByProgram_ ? 1 : 0);
    if (cancel) {
        event->ignore();
    } else {
        keepPictureNow();
        event->accept();
    }
}
