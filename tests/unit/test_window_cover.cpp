// The main window's cover of the work area: judged by the window itself where
// it can see its place, left to the compositor where it cannot; and the
// keyboard and pointer held in full screen while the window is the active one.
#include "app/WindowCover.h"
#include "platform/WindowManager.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the window's state changes and every change of its geometry.
class Watch : public QObject
{
public:
    int stateChanges = 0;
    int resizes = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::WindowStateChange)
            ++stateChanges;
        if (e->type() == QEvent::Resize)
            ++resizes;
        return false;
    }
};

void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(WindowCover, SteppingInOnlyWhereThePlacementCanBeSeen)
{
    // A maximised window left at a small size in the middle, as a manager that
    // ignores the request leaves it (or as a Wayland client believes it is
    // while the compositor shows it maximised: it cannot tell).
    struct Case
    {
        const char *what;
        bool sees;
        bool coversAfterwards;
    };
    const Case cases[] = {
        {"X11: the window sizes itself over the work area", true, true},
        {"Wayland: the compositor's answer stands, nothing un-maximises", false, false},
    };
    for (const Case &c : cases) {
        QWidget window;
        window.resize(497, 492);
        WindowCover cover(window);
        cover.setGraceMs(0);
        cover.setSeesPlacement(c.sees);
        cover.start();
        ASSERT_TRUE(window.isMaximized()) << c.what;
        QApplication::processEvents();
        window.setGeometry(QRect(100, 100, 497, 492));
        Watch watch;
        window.installEventFilter(&watch);
        // The first check comes half a second after start, then settles in
        // steps of 300 ms; two seconds see the whole exchange.
        runFor(2000);
        const QRect area = windowmanager::workArea(&window);
        EXPECT_EQ(windowmanager::covers(window.frameGeometry(), window.geometry(), area), c.coversAfterwards)
            << c.what << ": " << window.geometry().width() << "x" << window.geometry().height();
        if (!c.sees) {
            EXPECT_EQ(watch.stateChanges, 0) << c.what << ": asked to leave the maximised state";
            EXPECT_EQ(watch.resizes, 0) << c.what << ": sized itself";
        }
    }
}

// Plays the platform's grab: counts what the cover asks, and refuses as
// many takes as told.
struct Grabs
{
    int takes = 0;
    int releases = 0;
    int refuse = 0;
    bool held = false;
    std::function<bool(bool)> grabber()
    {
        return [this](bool take) {
            if (!take) {
                ++releases;
                return held = false;
            }
            ++takes;
            if (refuse > 0) {
                --refuse;
                return false;
            }
            return held = true;
        };
    }
};

TEST(WindowCover, HoldsTheInputInFullScreenOnlyWhileTheWindowIsTheActiveOne)
{
    QWidget window;
    WindowCover cover(window);
    Grabs grabs;
    grabs.refuse = 2; // not on the screen yet, say: asked again until it is
    cover.setGrabber(grabs.grabber());
    cover.setHoldInput(true);
    cover.start();
    window.activateWindow();
    runFor(100);
    EXPECT_FALSE(grabs.held) << "nothing is held out of full screen";
    EXPECT_EQ(grabs.takes, 0);

    cover.setFullScreen(true);
    window.activateWindow();
    runFor(1500);
    ASSERT_TRUE(grabs.held && cover.holding()) << "refused twice, then taken";
    EXPECT_EQ(grabs.takes, 3);

    // A dialog of the program's: let go as it shows, taken back once the
    // window is active again.
    {
        QDialog dialog(&window);
        dialog.setModal(true);
        dialog.show();
        EXPECT_FALSE(grabs.held) << "let go at once, before the dialog asks for the keyboard";
        runFor(100);
        EXPECT_FALSE(grabs.held);
        dialog.hide();
    }
    window.activateWindow();
    runFor(100);
    EXPECT_TRUE(grabs.held && cover.holding()) << "taken back after the dialog";

    // A menu takes everything for itself and lets go of it all as it
    // closes: the cover takes it back.
    const int takesBefore = grabs.takes;
    {
        QMenu menu(&window);
        menu.addAction(QStringLiteral("item"));
        menu.popup(window.geometry().center());
        runFor(50);
        menu.hide();
        runFor(50);
    }
    EXPECT_GT(grabs.takes, takesBefore) << "not taken again after a menu";
    EXPECT_TRUE(grabs.held);

    // Asked not to hold, or out of full screen: let go.
    cover.setHoldInput(false);
    runFor(50);
    EXPECT_FALSE(grabs.held);
    cover.setHoldInput(true);
    runFor(50);
    EXPECT_TRUE(grabs.held);
    const int releasesBefore = grabs.releases;
    cover.setFullScreen(false);
    runFor(50);
    EXPECT_FALSE(grabs.held || cover.holding());
    EXPECT_EQ(grabs.releases, releasesBefore + 1);
}

} // namespace
