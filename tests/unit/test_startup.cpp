// The main window right after start-up, as a user first sees it.
#include "MainFixture.h"
#include "drawing/Brushes.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

class StartUp : public StartedMain
{
protected:
    double twips(int pixels) { return pixels * main.surface().twipsPerPixel(); }
};

TEST_F(StartUp, StartsWithTheBlackPenAtSize250AndTheTimerOff)
{
    EXPECT_EQ(main.windowTitle(), QStringLiteral("QuorvelDraw"));
    EXPECT_TRUE(main.isMaximized());
    EXPECT_EQ(main.Frame1().Label2->text(), QStringLiteral("Draw Size= 25"));
    EXPECT_EQ(main.state().DrawSize, 250);
    EXPECT_EQ(main.state().DrawMode, Pen);
    EXPECT_EQ(main.state().DrawColor, 0u);
    EXPECT_FALSE(main.CircleTimer().Enabled());
    EXPECT_EQ(main.CircleTimer().Interval(), 10);
    EXPECT_EQ(main.surface().DrawWidth, 5);
    EXPECT_EQ(main.surface().FillStyle, 0);
    EXPECT_EQ(main.surface().BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(random.drawn(), 0);
}

TEST_F(StartUp, CanvasSpansTheScreenSizeInTwips)
{
    const QSizeF screen = screen::sizeInTwips();
    EXPECT_EQ(main.surface().ScaleMode(), DrawingSurface::User);
    EXPECT_FLOAT_EQ(main.surface().ScaleWidth(), float(screen.width()));
    EXPECT_FLOAT_EQ(main.surface().ScaleHeight(), float(screen.height()));
}

TEST_F(StartUp, PanelStandsOnTheRightEdgeWithEqualMarginsAboveAndBelow)
{
    const QRect panel = main.Frame1().geometry();
    const QSize canvas = main.canvas().size();
    EXPECT_EQ(panel.right() + 1, canvas.width());
    EXPECT_EQ(panel.width(), 97); // 1455 twips
    EXPECT_EQ(panel.top(), 5);    // 75 twips
    EXPECT_EQ(panel.bottom() + 1 + panel.top(), canvas.height());
}

TEST_F(StartUp, ClearAndExitSitAtThreeQuartersAndFourFifthsOfTheScreenHeight)
{
    const double screenHeight = screen::sizeInTwips().height();
    const ToolPanel &p = main.Frame1();
    EXPECT_NEAR(twips(p.Command3->y()), 0.75 * screenHeight, 8);
    EXPECT_NEAR(twips(p.Command2->y()), 0.80 * screenHeight, 8);
    EXPECT_NEAR(twips(p.Command2->y() - p.Command3->y()), 0.05 * screenHeight, 15);
    EXPECT_EQ(p.Label2->geometry().bottom() + 1, p.HScroll1->y()) << "caption sits on the scroll bar";
    EXPECT_EQ(p.Command3->text(), QStringLiteral("Clear"));
    EXPECT_EQ(p.Command2->text(), QStringLiteral("EXIT"));
}

TEST_F(StartUp, PanelHoldsEveryControlAndTheMenusTheirItems)
{
    const ToolPanel &p = main.Frame1();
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
    EXPECT_EQ(main.mnuPrint->text(), QStringLiteral("Print"));
    EXPECT_EQ(main.mnuExit->text(), QStringLiteral("Exit"));
    EXPECT_EQ(main.mnuAbout->text(), QStringLiteral("About This Program"));
}

TEST_F(StartUp, FirstPressDrawsABlackDotOfRadius62AndAHalfUnitsUnderThePointer)
{
    DrawingSurface &s = main.surface();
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

    main.close();
    QApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
}
} // namespace
