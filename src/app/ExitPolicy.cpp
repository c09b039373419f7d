#include "app/ExitPolicy.h"

#include "platform/Prompts.h"
#include "settings/Settings.h"
#include "windows/GrownUpGate.h"
#include "windows/QuorvelAd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// Hears the application told to quit before the toolkit acts on it.
class QuitHeard : public QObject
{
public:
    QuitHeard(std::function<void()> heard, QObject *parent)
        : QObject(parent)
        , heard_(std::move(heard))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            heard_();
        return false; // the toolkit goes on to close every window and end
    }

private:
    std::function<void()> heard_;
};

} // namespace

ExitPolicy::ExitPolicy(const settings::Settings &settings, Prompts &prompts, Window window)
    : settings_(settings)
    , prompts_(prompts)
    , window_(std::move(window))
    , grownUp_([w = &window_.window](const QString &why) { return GrownUpGate::ask(why, w); })
{
}

bool ExitPolicy::mayLeave()
{
    switch (settings_.leaving()) {
    case settings::Leaving::Allowed:
        break;
    case settings::Leaving::AskGrownUp:
        return grownUp_(QCoreApplication::translate("Main", "to leave the program"));
    case settings::Leaving::NotAllowed:
        // Where it can be changed, and by whom: a parent should not hunt for
        // a switch the administrator holds.
        prompts_.notify(settings_.locked(QString::fromLatin1(settings::kLeaving))
                            ? QCoreApplication::translate("Main", "Leaving the program is switched off on this computer.\n"
                                                                  "Set by your administrator.")
                            : QCoreApplication::translate("Main", "Leaving the program is switched off on this computer.\n"
                                                                  "A grown-up can change this in Edit > Preferences..."));
        return false;
    }
    return true;
}

void ExitPolicy::exitButton()
{
    if (!mayLeave())
        return;
    // The program goes on under the promotion screen, but its end is near.
    window_.keepSoon();
    showPromotion();
}

void ExitPolicy::exitMenu()
{
    if (!mayLeave())
        return;
    window_.keepNow();
    showPromotion();
    // The program closes the window itself: no second promotion on the way.
    closingByProgram_ = true;
    window_.window.close();
}

bool ExitPolicy::mayClose()
{
    // Only the user's own close can be held back: the program's close comes
    // after the user was let go already.
    if (closingByProgram_)
        return true;
    if (!mayLeave())
        return false;
    showPromotion();
    return true;
}

void ExitPolicy::showPromotion()
{
    if (!promotion_) {
        // A window of its own rather than a child of the main window: it has
        // to stay up, and keep the program running, after that window has
        // closed.
        promotion_ = new QuorvelAd;
        QObject::connect(&window_.window, &QObject::destroyed, [ad = promotion_] { delete ad; });
    }
    promotion_->present();
    if (window_.promoted)
        window_.promoted();
}

void ExitPolicy::endWithTheSession()
{
    // At logout the session manager first asks the program to save (the
    // picture is kept then) and at last tells it to end; the toolkit turns
    // that into a quit, which closes every window. Left to that, the window
    // would take it for the user's close box: leaving switched off would say
    // so, asking would bring up the gate, and the window would stay, holding
    // up the logout with nobody there to answer. So the window closes first,
    // as the program's own close: the picture kept, nobody asked, no
    // promotion screen, never held back. Only for this close: should
    // something else keep the program running, the child's own ways out
    // still ask as before.
    new QuitHeard(
        [this] {
            if (!window_.window.isVisible())
                return;
            const QScopedValueRollback byProgram(closingByProgram_, true);
            window_.window.close();
        },
        &window_.window);
}
