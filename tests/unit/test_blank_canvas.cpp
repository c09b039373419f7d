// A canvas holds no image until something is drawn: start-up stays quick and
// small, and nothing about the picture may show the difference.
#include "widgets/CanvasWidget.h"
#include "picture/DrawingSurface.h"
#include "picture/OneColour.h"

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

// The one scan the history (tiles kept as a colour) and keeping (pages with
// nothing drawn) both trust: every edge of the area counts, nothing beyond it.
TEST(OneColour, LooksAtEveryPixelOfTheAreaAndNoneOutsideIt)
{
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
    struct Case
    {
        const char *what;
        QPoint odd; // the one pixel painted red; outside the image for none
        QRect area;
        bool one;
    };
    const Case cases[] = {
        {"untouched", QPoint(-1, -1), QRect(0, 0, 70, 50), true},
        {"the first pixel", QPoint(0, 0), QRect(0, 0, 70, 50), false},
        {"the last pixel", QPoint(69, 49), QRect(0, 0, 70, 50), false},
        {"the last column of an inner area", QPoint(39, 20), QRect(10, 10, 30, 20), false},
        {"the last row of an inner area", QPoint(10, 29), QRect(10, 10, 30, 20), false},
        {"just past the inner area", QPoint(40, 30), QRect(10, 10, 30, 20), true},
        {"an empty area", QPoint(0, 0), QRect(0, 0, 0, 50), true},
    };
    for (const Case &c : cases) {
        QImage image(70, 50, QImage::Format_RGB32);
        image.fill(white);
        if (image.rect().contains(c.odd))
            image.setPixel(c.odd, red);
        QRgb colour = 1;
        EXPECT_EQ(isOneColour(image, c.area, &colour), c.one) << c.what;
        EXPECT_EQ(colour, c.area.isEmpty() ? QRgb(1) : c.one ? white : QRgb(1))
            << c.what << ": the colour is given only when there is one";
    }
}

TEST(OneColour, AWholePictureOfAnyFormat)
{
    EXPECT_TRUE(isOneColour(QImage())) << "a null picture has nothing drawn on it";

    QImage indexed(20, 10, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 255), qRgb(0, 0, 254)});
    indexed.fill(0);
    EXPECT_TRUE(isOneColour(indexed));
    indexed.setPixel(19, 9, 1);
    EXPECT_FALSE(isOneColour(indexed)) << "colours a step apart are two colours";

    QImage clear(20, 10, QImage::Format_ARGB32);
    clear.fill(qRgba(10, 20, 30, 255));
    clear.setPixel(5, 5, qRgba(10, 20, 30, 254));
    EXPECT_FALSE(isOneColour(clear)) << "alpha counts";
}

} // namespace
