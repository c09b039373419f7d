// A canvas holds no image until something is drawn: start-up stays quick and
// small, and nothing about the picture may show the difference.
#include "widgets/CanvasWidget.h"
#include "picture/DrawingSurface.h"

#include <gtest/gtest.h>

namespace {

TEST(BlankCanvas, HoldsNoImageUntilTheFirstFigureAndThenShowsTheBackgroundAroundIt)
{
    DrawingSurface s(QSize(300, 200), QSize(400, 300), 15.0);
    s.setScaleMode(DrawingSurface::Pixels);
    EXPECT_TRUE(s.isBlank());
    EXPECT_EQ(s.imageRect(), QRect(0, 0, 400, 300));

    // A bigger window while blank: the image, once made, has the new size.
    s.setClientSize(QSize(500, 320));
    EXPECT_TRUE(s.isBlank());
    EXPECT_EQ(s.imageRect(), QRect(0, 0, 500, 320));

    s.FillStyle = 0;
    s.FillColor = 0x000000FF;
    s.Circle(50, 50, 10, 0x000000FF);
    EXPECT_FALSE(s.isBlank());
    EXPECT_EQ(s.image().size(), QSize(500, 320));
    EXPECT_EQ(s.image().pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(s.image().pixel(499, 319), qRgb(255, 255, 255));
    EXPECT_EQ(s.image().pixel(100, 50), qRgb(255, 255, 255));
}

TEST(BlankCanvas, ANewBackgroundFillsTheWholeImageAndAskingForTheImageGivesTheBackground)
{
    DrawingSurface s(QSize(100, 80), QSize(100, 80), 15.0);
    s.setBackColor(0x00FF0000); // blue
    EXPECT_FALSE(s.isBlank());
    EXPECT_EQ(s.image().pixel(99, 79), qRgb(0, 0, 255));
    // Asking for the image of a blank canvas gives the background, whole.
    DrawingSurface fresh(QSize(100, 80), QSize(120, 90), 15.0);
    EXPECT_EQ(fresh.image().size(), QSize(120, 90));
    EXPECT_EQ(fresh.image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(BlankCanvas, TheWidgetShowsTheBackgroundBeforeAndTheFigureAfterTheFirstDrawing)
{
    DrawingSurface s(QSize(120, 90), QSize(120, 90), 15.0);
    s.setScaleMode(DrawingSurface::Pixels);
    CanvasWidget w(s);
    w.resize(120, 90);
    const QImage before = w.grab().toImage();
    EXPECT_TRUE(s.isBlank()) << "showing a blank canvas makes no image";
    EXPECT_EQ(before.pixelColor(60, 45), QColor(Qt::white));
    EXPECT_EQ(before.pixelColor(119, 89), QColor(Qt::white));

    s.DrawWidth = 4;
    s.PSet(60, 45, 0x0000C000);
    const QImage after = w.grab().toImage();
    EXPECT_EQ(after.pixelColor(60, 45), QColor(0, 0xC0, 0));
    EXPECT_EQ(after.pixelColor(10, 10), QColor(Qt::white));
}

} // namespace
