// The canvas: figures by their pixels, the masked copy, and the three units.
#include "BrushFixture.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <functional>
#include <random>

namespace {
constexpr OleColor kWhite = 0x00FFFFFF, kRed = 0x000000FF, kGreen = 0x0000C000, kBlue = 0x00FF0000;

class SurfaceTest : public ::testing::Test
{
protected:
    BrushFixture f;
    DrawingSurface &s = f.surface;
    void SetUp() override { s.setScaleMode(DrawingSurface::Pixels); }
};

TEST_F(SurfaceTest, SolidCircleIsADiscInTheFillColourWithItsRim)
{
    s.FillStyle = 0;
    s.FillColor = kRed;
    s.DrawWidth = 1;
    s.Circle(100, 100, 20, kRed);
    EXPECT_EQ(f.at(100, 100), kRed);
    EXPECT_EQ(f.at(112, 108), kRed); // inside, off-centre
    EXPECT_EQ(f.at(100, 125), kWhite);
    EXPECT_EQ(f.at(80 - 3, 100), kWhite);
}

TEST_F(SurfaceTest, TransparentCircleIsARingWithAnOpenMiddle)
{
    s.FillStyle = 1;
    s.FillColor = kRed; // must not show
    s.DrawWidth = 2;
    s.Circle(100, 100, 20, kBlue);
    EXPECT_EQ(f.at(100, 100), kWhite);
    EXPECT_EQ(f.at(110, 100), kWhite);
    EXPECT_EQ(f.at(125, 100), kWhite);
    EXPECT_TRUE(f.near(120, 100, kBlue)); // the rim, two pixels wide over the radius
    EXPECT_TRUE(f.near(100, 80, kBlue));
}

TEST_F(SurfaceTest, BoxIsASolidRectangleBetweenItsCorners)
{
    s.FillStyle = 0;
    s.FillColor = kGreen;
    s.DrawWidth = 1;
    s.Box(50, 40, 10, 20, kGreen); // corners in either order
    EXPECT_EQ(f.at(10, 20), kGreen);
    EXPECT_EQ(f.at(30, 30), kGreen);
    EXPECT_EQ(f.at(50, 40), kGreen);
    EXPECT_EQ(f.at(30, 17), kWhite);
    EXPECT_EQ(f.at(53, 30), kWhite);
}

TEST_F(SurfaceTest, PenFormOfLineStartsAtThePenAndLeavesItAtTheEnd)
{
    s.DrawWidth = 1;
    s.CurrentX = 10;
    s.CurrentY = 10;
    s.LineTo(60, 10, kBlue);
    s.LineTo(60, 50, kBlue);
    EXPECT_EQ(s.CurrentX, 60);
    EXPECT_EQ(s.CurrentY, 50);
    EXPECT_EQ(f.at(35, 10), kBlue);
    EXPECT_EQ(f.at(60, 30), kBlue);
    EXPECT_EQ(f.at(35, 30), kWhite);
}

TEST_F(SurfaceTest, PSetIsADotDrawWidthAcross)
{
    s.DrawWidth = 2;
    s.PSet(20, 20, kRed);
    int red = 0;
    for (int y = 16; y < 24; ++y)
        for (int x = 16; x < 24; ++x)
            red += f.at(x, y) == kRed;
    EXPECT_EQ(red, 4);
}

TEST_F(SurfaceTest, BackColorAndClsRepaintTheWholeImage)
{
    s.FillColor = kRed;
    s.Circle(100, 100, 30, kRed);
    s.setBackColor(kBlue);
    EXPECT_EQ(f.at(100, 100), kBlue);
    EXPECT_EQ(f.at(399, 299), kBlue);
    s.Circle(100, 100, 30, kRed);
    s.Cls();
    EXPECT_EQ(f.at(100, 100), kBlue);
    EXPECT_EQ(s.BackColor(), kBlue);
}

TEST_F(SurfaceTest, EachFigureReportsOnlyTheAreaItChanged)
{
    f.damaged.clear();
    s.DrawWidth = 2;
    s.Circle(100, 100, 20, kRed);
    ASSERT_EQ(f.damaged.size(), 1u);
    EXPECT_TRUE(f.damaged[0].contains(QRect(80, 80, 40, 40)));
    EXPECT_LT(f.damaged[0].width(), 60);
    // Figures partly off the canvas report only the part on it.
    s.Circle(-5, -5, 10, kRed);
    EXPECT_EQ(f.damaged.back().topLeft(), QPoint(0, 0));
}

// Figures reaching past the canvas further than an int goes still report
// the part of the canvas they changed, and no more.
TEST_F(SurfaceTest, FiguresReachingFarPastTheCanvasReportThePartTheyChanged)
{
    struct Case
    {
        const char *name;
        std::function<void()> draw;
        QRect changed; // within the canvas, all of it in the figure's colour
    };
    s.DrawWidth = 3;
    s.FillStyle = 0;
    s.FillColor = kGreen;
    const Case cases[] = {
        {"line from far left", [&] { s.Line(-1e10f, 50, 50, 50, kBlue); }, QRect(0, 50, 45, 1)},
        {"line to far right", [&] { s.Line(350, 100, 1e12f, 100, kBlue); }, QRect(355, 100, 45, 1)},
        {"line from far above to far below", [&] { s.Line(200, -3e9f, 200, 3e9f, kBlue); }, QRect(200, 0, 1, 300)},
        {"box over everything", [&] { s.Box(-1e15f, -1e15f, 1e15f, 1e15f, kGreen); }, QRect(0, 0, 400, 300)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s.Cls();
        f.damaged.clear();
        c.draw();
        ASSERT_EQ(f.damaged.size(), 1u);
        EXPECT_TRUE(f.damaged[0].contains(c.changed)) << f.damaged[0].x() << "," << f.damaged[0].y() << " "
                                                      << f.damaged[0].width() << "x" << f.damaged[0].height();
        EXPECT_TRUE(s.imageRect().contains(f.damaged[0]));
        const OleColor colour = f.at(c.changed.left(), c.changed.top());
        EXPECT_NE(colour, kWhite);
        for (QPoint p : {c.changed.topLeft(), c.changed.center(), c.changed.bottomRight()})
            EXPECT_EQ(f.at(p.x(), p.y()), colour) << p.x() << "," << p.y();
    }
}

// Fills the canvas with noise so an accidental change anywhere shows.
void fillWithNoise(DrawingSurface &s)
{
    std::mt19937 gen(7);
    QImage &img = const_cast<QImage &>(s.image());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, 0xFF000000u | (gen() & 0xFFFFFF));
}

TEST_F(SurfaceTest, MaskedStampChangesOnlyTheFigureAndNotItsSurroundings)
{
    fillWithNoise(s);
    const QImage before = s.image().copy();
    const QImage &mask = f.stamps.mask[1];
    const QImage &picture = f.stamps.picture[1];
    f.damaged.clear();
    s.BitBlt(40, 30, 26, 25, mask, DrawingSurface::RasterOp::And);
    s.BitBlt(40, 30, 26, 25, picture, DrawingSurface::RasterOp::Or);
    EXPECT_TRUE(f.damaged.empty()) << "a copy shows only after Refresh";
    s.Refresh();
    ASSERT_EQ(f.damaged.size(), 1u);
    EXPECT_EQ(f.damaged[0], QRect(40, 30, 26, 25));

    int figure = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QPoint in(x - 40, y - 30);
            const bool inFigure = QRect(0, 0, 26, 25).contains(in) && (mask.pixel(in) & 0xFFFFFF) == 0;
            if (inFigure) {
                ++figure;
                ASSERT_EQ(s.image().pixel(x, y), picture.pixel(in) | 0xFF000000u) << x << "," << y;
            } else {
                ASSERT_EQ(s.image().pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(figure, 100);
}

// A run of figures of every kind, in changing colours, widths, fills and
// smoothing, with direct copies and rings among them: what one painter left
// open between figures could carry over from one to the next.
void drawEveryKindOfFigure(DrawingSurface &s, const StampImages &stamps)
{
    const OleColor colours[] = {kRed, kGreen, kBlue, 0x0000FFFF};
    for (int i = 0; i < 24; ++i) {
        const OleColor c = colours[i % 4];
        const float x = float(20 + (i * 37) % 360), y = float(20 + (i * 53) % 260);
        s.DrawWidth = 1 + (i % 3) * 2;
        s.FillStyle = i % 2;
        s.FillColor = colours[(i + 1) % 4];
        s.Smooth = i % 5 != 0;
        s.Circle(x, y, 12.5f, c);
        s.Line(x, y, x + 30.3f, y - 17.7f, c);
        s.LineTo(x - 9, y + 21, colours[(i + 2) % 4]);
        s.Box(x - 8.5f, y - 6, x + 8, y + 9.5f, c);
        s.PSet(x + 0.5f, y - 0.5f, colours[(i + 3) % 4]);
        if (i % 7 == 3) {
            s.BitBlt(int(x), int(y), 26, 25, stamps.mask[0], DrawingSurface::RasterOp::And);
            s.BitBlt(int(x), int(y), 26, 25, stamps.picture[0], DrawingSurface::RasterOp::Or);
        }
        if (i % 9 == 4) {
            const float radii[] = {3, 5, 7};
            const OleColor ringColours[] = {kBlue, c, kGreen};
            s.Rings(x, y, radii, ringColours);
        }
    }
}

TEST_F(SurfaceTest, FiguresUnderOnePainterArePixelForPixelThoseDrawnOneByOne)
{
    BrushFixture alone;
    alone.surface.setScaleMode(DrawingSurface::Pixels);
    drawEveryKindOfFigure(alone.surface, alone.stamps);

    QImage midway;
    {
        const DrawingSurface::Painting onePainter(s);
        drawEveryKindOfFigure(s, f.stamps);
        // A copy taken while the painter is open keeps what it showed.
        midway = s.image();
        const QImage expected = midway.copy();
        s.Circle(200, 150, 40, kRed);
        EXPECT_EQ(midway, expected);
        EXPECT_NE(s.image(), expected);
    }
    alone.surface.Circle(200, 150, 40, kRed);
    EXPECT_EQ(s.image(), alone.surface.image());
    EXPECT_EQ(f.damaged, alone.damaged);
}

// The spray's dots are written straight into the image: the pixels must
// be those a painter's fill covers, at whole, half and odd fractions of a
// pixel, across the edges and far off the canvas.
TEST_F(SurfaceTest, ADotCoversThePixelsAPainterFillOfItsSquareCovers)
{
    QImage expected(s.image().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    std::mt19937 gen(34);
    std::uniform_real_distribution<double> along(-6, 406);
    for (int i = 0; i < 3000; ++i) {
        double x = along(gen), y = along(gen) * 0.75;
        if (i % 3 == 0) // on and beside half pixels, where rounding turns
            x = std::round(x * 2) / 2, y = std::round(y * 2) / 2;
        if (i % 5 == 0) // twips: fifteenths of a pixel
            x = std::round(x * 15) / 15, y = std::round(y * 15) / 15;
        s.DrawWidth = 1 + i % 4;
        const OleColor c = i % 2 ? kRed : kBlue;
        s.PSet(float(x), float(y), c);
        const double w = s.DrawWidth;
        QPainter p(&expected);
        p.fillRect(QRectF(double(float(x)) - w / 2, double(float(y)) - w / 2, w, w), toQColor(c));
    }
    for (float far : {-1e30f, 1e30f, std::nanf("")})
        s.PSet(far, 10, kGreen);
    EXPECT_EQ(s.image(), expected);
}

TEST_F(SurfaceTest, CopiesOverTheEdgeAreClippedToTheCanvas)
{
    const QImage &picture = f.stamps.picture[0];
    s.setBackColor(0); // black, so every figure pixel shows
    for (QPoint at : {QPoint(-13, -12), QPoint(390, 290), QPoint(-1000, 50), QPoint(399, -24), QPoint(INT32_MAX - 30, 0), QPoint(INT32_MAX, INT32_MIN)})
        s.BitBlt(at.x(), at.y(), 26, 25, picture, DrawingSurface::RasterOp::Or);
    // Only the visible quarter of the first copy shows at the top left.
    EXPECT_NE(f.at(0, 0), 0u);
    EXPECT_EQ(f.at(20, 20), 0u);
    int corner = 0;
    for (int y = 290; y < 300; ++y)
        for (int x = 390; x < 400; ++x)
            corner += f.at(x, y) != 0;
    EXPECT_GT(corner, 20) << "the copy at the bottom right is cut off, not lost";
}

TEST_F(SurfaceTest, OnAHighDensityCanvasAStampCoversTwiceThePixelsAndStaysExact)
{
    DrawingSurface hi(QSize(100, 80), QSize(100, 80), 15.0, 2.0);
    hi.setScaleMode(DrawingSurface::Pixels);
    const QImage &mask = f.stamps.mask[2];
    const QImage &picture = f.stamps.picture[2];
    hi.BitBlt(10, 10, 26, 25, mask, DrawingSurface::RasterOp::And);
    hi.BitBlt(10, 10, 26, 25, picture, DrawingSurface::RasterOp::Or);
    int changed = 0;
    for (int y = 0; y < hi.image().height(); ++y)
        for (int x = 0; x < hi.image().width(); ++x) {
            const QRgb p = hi.image().pixel(x, y) & 0xFFFFFF;
            if (p == 0xFFFFFF)
                continue;
            ++changed;
            ASSERT_TRUE(QRect(20, 20, 52, 50).contains(x, y)) << x << "," << y;
            ASSERT_EQ(p, picture.pixel((x - 20) / 2, (y - 20) / 2) & 0xFFFFFF);
        }
    EXPECT_GT(changed, 4 * 100);
}

struct UnitCase
{
    const char *name;
    int mode;         // -1: user scale 12000 x 9000
    QPointF units;    // a point in that unit
    QPointF pixels;   // where it lands on a 400 x 300 canvas
    float scaleWidth; // extent of the canvas in that unit
};

class UnitTest : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(UnitTest, ConvertsBetweenItsUnitAndPixels)
{
    const UnitCase c = GetParam();
    DrawingSurface s(QSize(400, 300), QSize(400, 300), 15.0);
    if (c.mode < 0) {
        s.setScaleHeight(9000);
        s.setScaleWidth(12000);
    } else {
        s.setScaleMode(c.mode);
    }
    EXPECT_EQ(s.ScaleMode(), c.mode < 0 ? DrawingSurface::User : c.mode);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), c.scaleWidth);
    const QPointF px = s.toPixels(c.units.x(), c.units.y());
    EXPECT_NEAR(px.x(), c.pixels.x(), 1e-9);
    EXPECT_NEAR(px.y(), c.pixels.y(), 1e-9);
    const QPointF back = s.toUnits(c.pixels);
    EXPECT_NEAR(back.x(), c.units.x(), 1e-6);
    EXPECT_NEAR(back.y(), c.units.y(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(AllUnits, UnitTest,
                         ::testing::Values(UnitCase{"pixels", 3, {10, 20}, {10, 20}, 400},
                                           UnitCase{"twips", 1, {150, 300}, {10, 20}, 6000},
                                           UnitCase{"user", -1, {6000, 4500}, {200, 150}, 12000}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(UserScale, KeepsItsExtentWhenTheCanvasGrowsAndYieldsToAFixedUnit)
{
    DrawingSurface s(QSize(400, 300), QSize(400, 300), 15.0);
    s.setScaleHeight(9000);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 400) << "the other axis keeps its extent in the old unit";
    s.setScaleWidth(12000);
    s.setClientSize(QSize(800, 600));
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 12000);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 9000);
    EXPECT_EQ(s.toPixels(12000, 9000), QPointF(800, 600));
    EXPECT_EQ(s.image().size(), QSize(800, 600)) << "the picture grows with the window";
    s.setScaleMode(DrawingSurface::Twips);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 12000); // 800 px at 15 twips
    EXPECT_EQ(s.toPixels(150, 150), QPointF(10, 10));
}
} // namespace

namespace {
TEST(UserScale, AnEmptyCanvasNeverYieldsAnEndlessScale)
{
    // Set while the window has no area yet: the width has no extent to keep.
    DrawingSurface s(QSize(0, 0), QSize(100, 100), 15.0);
    s.setScaleHeight(9000);
    s.setClientSize(QSize(400, 300));
    const QPointF px = s.toPixels(150, 150);
    EXPECT_TRUE(std::isfinite(px.x()) && std::isfinite(px.y()));
    const QPointF units = s.toUnits(QPointF(10, 10));
    EXPECT_TRUE(std::isfinite(units.x()) && std::isfinite(units.y()));
    s.Circle(150, 150, 100, 0); // and drawing there is harmless
}
} // namespace
