// The main window right after start-up, as a user first sees it.
#include "MainParts.h"
#include "MainFixture.h"
#include "app/WindowCover.h"
#include "drawing/Brushes.h"
#include "platform/Screen.h"
#include "platform/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

class StartUp : public StartedMain
{
protected:
    double twips(int pixels) { return pixels * main.picture().surface().twipsPerPixel(); }
};

TEST_F(StartUp, StartsWithTheBlackPenAtSize250AndTheTimerOff)
{
    EXPECT_EQ(main.windowTitle(), QStringLiteral("QuorvelDraw"));
    EXPECT_TRUE(main.isMaximized());
    EXPECT_EQ(panelOf(main).Label2->text(), QStringLiteral("Draw Size= 25"));
    EXPECT_EQ(main.brushes().state.DrawSize, 250);
    EXPECT_EQ(main.brushes().state.DrawMode, Pen);
    EXPECT_EQ(main.brushes().state.DrawColor, 0u);
    EXPECT_FALSE(main.brushes().CircleTimer.Enabled());
    EXPECT_EQ(main.brushes().CircleTimer.Interval(), 10);
    EXPECT_EQ(main.picture().surface().DrawWidth, 5);
    EXPECT_EQ(main.picture().surface().FillStyle, 0);
    EXPECT_EQ(main.picture().surface().BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(random.drawn(), 0);
}

TEST_F(StartUp, CanvasSpansTheScreenSizeInTwips)
{
    const QSizeF screen = screen::sizeInTwips();
    EXPECT_EQ(main.picture().surface().ScaleMode(), DrawingSurface::User);
    EXPECT_FLOAT_EQ(main.picture().surface().ScaleWidth(), float(screen.width()));
    EXPECT_FLOAT_EQ(main.picture().surface().ScaleHeight(), float(screen.height()));
}

TEST_F(StartUp, PanelStandsOnTheRightEdgeWithEqualMarginsAboveAndBelow)
{
    const QRect panel = panelOf(main).geometry();
    const QSize canvas = canvasOf(main).size();
    EXPECT_EQ(panel.right() + 1, canvas.width());
    EXPECT_EQ(panel.width(), 97); // 1455 twips
    EXPECT_EQ(panel.top(), 5);    // 75 twips
    EXPECT_EQ(panel.bottom() + 1 + panel.top(), canvas.height());
}

TEST_F(StartUp, ClearAndExitSitAtThreeQuartersAndFourFifthsOfTheScreenHeight)
{
    const double screenHeight = screen::sizeInTwips().height();
    const ToolPanel &p = panelOf(main);
    EXPECT_NEAR(twips(p.Command3->y()), 0.75 * screenHeight, 8);
    EXPECT_NEAR(twips(p.Command2->y()), 0.80 * screenHeight, 8);
    EXPECT_NEAR(twips(p.Command2->y() - p.Command3->y()), 0.05 * screenHeight, 15);
    EXPECT_EQ(p.Label2->geometry().bottom() + 1, p.HScroll1->y()) << "caption sits on the scroll bar";
    EXPECT_EQ(p.Command3->text(), QStringLiteral("Clear"));
    EXPECT_EQ(p.Command2->text(), QStringLiteral("EXIT"));
}

TEST_F(StartUp, PanelHoldsEveryControlAndTheMenusTheirItems)
{
    const ToolPanel &p = panelOf(main);
    for (auto *b : p.Command1)
        EXPECT_EQ(b->parentWidget(), &p);
    for (auto *e : p.EffectButton)
        EXPECT_FALSE(e->pixmap().isNull());
    for (auto *s : p.PicUfo)
        EXPECT_EQ(s->size(), QSize(26, 25));
    EXPECT_EQ(p.HScroll1->minimum(), 1);
    EXPECT_EQ(p.HScroll1->maximum(), 200);
    EXPECT_EQ(p.HScroll1->singleStep(), 5);
    EXPECT_EQ(p.HScroll1->pageStep(), 25);
    QStringList menus;
    for (QAction *a : main.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Help"}));
    EXPECT_EQ(menuItem(main, "mnuPrint")->text(), QStringLiteral("Print"));
    EXPECT_EQ(menuItem(main, "mnuExit")->text(), QStringLiteral("Exit"));
    EXPECT_EQ(menuItem(main, "mnuAbout")->text(), QStringLiteral("About This Program"));
}

TEST_F(StartUp, FirstPressDrawsABlackDotOfRadius62AndAHalfUnitsUnderThePointer)
{
    DrawingSurface &s = main.picture().surface();
    const QPointF at = s.toUnits(QPointF(200, 150));
    MouseDown(main.brushes(), LeftButton, 0, float(at.x()), float(at.y()));
    const double r = 62.5 * s.pixelsPerUnitX(); // about 4 pixels at 96 dpi
    auto colour = [&](double dx) { return s.image().pixel(int(200 + dx), 150) & 0xFFFFFF; };
    EXPECT_EQ(colour(0), 0u);
    EXPECT_EQ(colour(r), 0u) << "the rim, 5 pixels wide";
    EXPECT_EQ(colour(r + 5), 0xFFFFFFu);
    EXPECT_EQ(random.drawn(), 0) << "the pen picks no colour";
}
} // namespace

namespace {
TEST_F(StartUp, StaysMaximisedWhenTakenOutOfItButNotOnceClosed)
{
    main.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(main.isMaximized());
    // Minimised too: with no task bar there would be no way back.
    main.showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(main.isMaximized());
    EXPECT_FALSE(main.isMinimized());

    main.close();
    QApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
}
} // namespace

namespace {
// Runs the event loop until cond holds or a generous deadline passes: many
// times the two settling checks (300 ms each) the window takes, on a
// sanitizer build of a busy machine.
template <typename Cond> bool waitFor(Cond cond)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return cond();
}

TEST(WorkArea, CoveredLikeAMaximisedWindowWithThePanelAndTitleOnScreen)
{
    const QRect area(0, 0, 1920, 1054);
    struct Case
    {
        const char *what;
        QRect frame, client;
        bool covers;
    };
    const Case cases[] = {
        {"no manager, whole screen", area, area, true},
        {"title bar above, no borders", QRect(0, 0, 1920, 1054), QRect(0, 19, 1920, 1035), true},
        {"borders pushed just past the edges", QRect(-5, -5, 1930, 1064), QRect(0, 19, 1920, 1035), true},
        {"a pixel of rounding", QRect(1, 0, 1919, 1054), QRect(1, 19, 1919, 1035), true},
        {"short of the bottom", QRect(0, 0, 1920, 1052), QRect(0, 19, 1920, 1033), false},
        {"client past the bottom: EXIT hidden", QRect(0, 0, 1920, 1100), QRect(0, 19, 1920, 1081), false},
        {"title bar off the top", QRect(-1, -20, 1922, 1079), QRect(0, 0, 1920, 1054), false},
        {"design size in the middle", QRect(711, 282, 497, 516), QRect(711, 306, 497, 492), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(windowmanager::covers(c.frame, c.client, area), c.covers) << c.what;

    const QRect client = windowmanager::clientToFill(area, QMargins(5, 24, 5, 5));
    EXPECT_EQ(client, QRect(5, 24, 1910, 1025));
}

TEST_F(StartUp, WindowPutBackOverTheWorkAreaWhenItEndsUpSmaller)
{
    // What a manager that keeps the design size while reporting the window
    // maximised leaves behind. The test plays a manager that has had its
    // time: no grace period to wait out.
    main.setCoverGraceMs(0);
    ASSERT_TRUE(main.isMaximized());
    main.setGeometry(QRect(100, 100, 497, 492));
    const QRect area = windowmanager::workArea(&main);
    EXPECT_TRUE(waitFor([&] { return windowmanager::covers(main.frameGeometry(), main.geometry(), area); }))
        << main.frameGeometry().width() << "x" << main.frameGeometry().height();
    // And the panel's buttons came along to the new height.
    EXPECT_TRUE(waitFor([&] {
        return panelOf(main).geometry().bottom() > panelOf(main).Command2->geometry().bottom();
    }));
}

// With no window manager at all there is nobody to give time to: a window
// left smaller covers the work area again without waiting out the grace
// meant for a slow manager (a minute here, far past the wait below).
TEST_F(StartUp, WithNoWindowManagerTheWindowCoversTheScreenWithoutWaiting)
{
    auto *cover = static_cast<WindowCover *>(main.findChild<QObject *>(QStringLiteral("windowCover")));
    ASSERT_NE(cover, nullptr);
    cover->setManagerRunning([] { return false; });
    main.setCoverGraceMs(60000);
    main.setGeometry(QRect(100, 100, 497, 492));
    const QRect area = windowmanager::workArea(&main);
    EXPECT_TRUE(waitFor([&] { return windowmanager::covers(main.frameGeometry(), main.geometry(), area); }))
        << main.frameGeometry().width() << "x" << main.frameGeometry().height();
}
} // namespace
