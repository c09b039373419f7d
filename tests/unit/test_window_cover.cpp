// The main window's cover of the work area: judged by the window itself where
// it can see its place, left to the compositor where it cannot.
#include "app/WindowCover.h"
#include "platform/WindowManager.h"

#include <QApplication>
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

} // namespace
