// One tick of the effect timer, mode by mode, with scripted random numbers.
//
// Each case says, in the brush's own terms, which figures a tick must draw
// (place, size, colour, pen width, fill) and replays exactly those figures on
// a second, identical canvas. The tick's canvas must then match the replay
// pixel for pixel, and report the same changed rectangles in the same order,
// so a figure in the wrong place, colour, width or order, or one too many,
// shows up. The script is consumed strictly in order: a tick that draws its
// random numbers in another order puts figures elsewhere.
#include "BrushFixture.h"
#include "drawing/Brushes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

// Rectangles read plainly in failure messages.
static void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

namespace {

OleColor colour(int n) { return kRandomColours[std::size_t(n - 1)]; }

// The r that scatters by d for half-span S: floor(r * 2S) must be S - 1 - d.
float offsetPick(int halfSpan, int d) { return (float(halfSpan - d) - 0.5f) / float(2 * halfSpan); }

const float kLargestR = std::nextafter(1.0f, 0.0f);

// A pixel-unit canvas that records every rectangle it reports as changed.
struct Canvas
{
    DrawingSurface surface;
    std::vector<QRect> damaged;

    explicit Canvas(QSize size) : surface(size, size, 15.0)
    {
        surface.setScaleMode(DrawingSurface::Pixels);
        surface.DrawWidth = 3; // neither 1, 2 nor 5: shows which ticks set a width
        surface.setDamageListener([this](const QRect &r) { damaged.push_back(r); });
        damaged.clear();
    }
};

// A tick's canvas and a reference canvas for the figures it should draw.
struct TickRig
{
    Canvas canvas;
    Canvas expected;
    DrawingState state;
    Timer timer{10};
    ScriptedRandom random;
    StampImages stamps = BrushFixture::loadStamps();
    BrushContext ctx{canvas.surface, state, timer, random, stamps};

    TickRig(QSize size, std::int16_t mode, std::int32_t drawSize, float x, float y)
        : canvas(size), expected(size)
    {
        state.DrawMode = mode;
        state.DrawSize = drawSize;
        state.LastX = x;
        state.LastY = y;
    }

    void tick(const std::vector<float> &script)
    {
        for (float r : script)
            random.push(r);
        CircleTimer_Timer(ctx);
        EXPECT_EQ(random.drawn(), int(script.size())) << "random numbers drawn";
        EXPECT_EQ(random.left(), 0u);
    }

    void expectMatchesReplay()
    {
        EXPECT_EQ(canvas.damaged, expected.damaged) << "changed rectangles, figure by figure";
        EXPECT_TRUE(canvas.surface.image() == expected.surface.image()) << "canvas differs from the expected figures";
        const DrawingSurface &got = canvas.surface, &want = expected.surface;
        EXPECT_EQ(got.DrawWidth, want.DrawWidth);
        EXPECT_EQ(got.FillStyle, 0) << "fill must be solid after every tick";
        EXPECT_EQ(got.FillColor, want.FillColor);
        EXPECT_EQ(got.CurrentX, want.CurrentX);
        EXPECT_EQ(got.CurrentY, want.CurrentY);
    }
};

// Figures as the tick should draw them, on the reference canvas.
void stampAt(DrawingSurface &s, const StampImages &stamps, int k, int x, int y)
{
    const QImage &mask = stamps.mask[std::size_t(k)], &picture = stamps.picture[std::size_t(k)];
    s.BitBlt(x, y, mask.width(), mask.height(), mask, DrawingSurface::RasterOp::And);
    s.BitBlt(x, y, picture.width(), picture.height(), picture, DrawingSurface::RasterOp::Or);
    s.Refresh();
}

constexpr float X = 200, Y = 150;

struct TickCase
{
    std::string name;
    std::int16_t mode;
    std::int32_t drawSize;
    std::vector<float> script;
    std::function<void(DrawingSurface &, const StampImages &)> figures;
    OleColor drawColorAfter;
};

void PrintTo(const TickCase &c, std::ostream *os) { *os << c.name; }

std::vector<TickCase> tickCases()
{
    std::vector<TickCase> cases;

    cases.push_back({"Bubbles: one disc of radius N", Bubbles, 30,
                     {colourPick(1), offsetPick(30, 12), offsetPick(30, -7)},
                     [](DrawingSurface &s, const StampImages &) {
                         s.FillColor = colour(1);
                         s.Circle(X + 12, Y - 7, 30, colour(1));
                     },
                     colour(1)});

    cases.push_back({"Blocks: one square of side N", Blocks, 40,
                     {colourPick(2), offsetPick(40, -25), offsetPick(40, 18)},
                     [](DrawingSurface &s, const StampImages &) {
                         s.FillColor = colour(2);
                         s.Box(X - 25 - 20, Y + 18 - 20, X - 25 + 20, Y + 18 + 20, colour(2));
                     },
                     colour(2)});

    // Five lines out of the pointer with half-span 2N, a colour pick after each.
    struct Ray { int dx, dy; };
    const std::vector<Ray> rays = {{19, 0}, {0, 19}, {-20, 0}, {0, -20}, {14, -14}};
    for (const auto &burst : {std::tuple{ThickBurst, 5, "ThickBurst"}, std::tuple{ThinBurst, 1, "ThinBurst"}}) {
        const auto [mode, width, name] = burst;
        std::vector<float> script = {colourPick(3)};
        const int after[] = {4, 5, 6, 7, 9};
        for (std::size_t i = 0; i < rays.size(); ++i)
            script.insert(script.end(), {offsetPick(20, rays[i].dx), offsetPick(20, rays[i].dy), colourPick(after[i])});
        cases.push_back({std::string(name) + ": five lines, width " + std::to_string(width), mode, 10, script,
                         [rays, width = width](DrawingSurface &s, const StampImages &) {
                             s.FillColor = colour(3);
                             const int colours[] = {3, 4, 5, 6, 7};
                             for (std::size_t i = 0; i < rays.size(); ++i) {
                                 s.DrawWidth = width;
                                 s.Line(X, Y, X + rays[i].dx, Y + rays[i].dy, colour(colours[i]));
                             }
                         },
                         colour(9)});
    }

    cases.push_back({"Triangles: right angle at A, legs 2dx and 2dy", Triangles, 30,
                     {colourPick(10), offsetPick(30, 15), offsetPick(30, -11)},
                     [](DrawingSurface &s, const StampImages &) {
                         s.FillColor = colour(10);
                         s.DrawWidth = 1;
                         s.Line(X + 15, Y - 11, X - 15, Y - 11, colour(10)); // A to B
                         s.Line(X - 15, Y - 11, X + 15, Y + 11, colour(10)); // B to C
                         s.Line(X + 15, Y + 11, X + 15, Y - 11, colour(10)); // C back to A
                     },
                     colour(10)});

    for (int k = 0; k < 3; ++k)
        cases.push_back({"Stamp " + std::to_string(k) + ": corner at the offset point", std::int16_t(Stamp0 + k), 2000,
                         {colourPick(5), offsetPick(10, -6), offsetPick(10, 4)},
                         [k](DrawingSurface &s, const StampImages &stamps) {
                             s.FillColor = colour(5);
                             stampAt(s, stamps, k, int(X) - 6, int(Y) + 4);
                         },
                         colour(5)});

    // Thirty dots on a grid, so none hides another; the colour changes after
    // every third dot, the last time after dot 30.
    {
        const std::array<int, 10> groups = {1, 2, 3, 4, 5, 6, 7, 9, 10, 1};
        const int last = 3;
        std::vector<float> script = {colourPick(groups[0])};
        for (int i = 0; i < 30; ++i) {
            script.insert(script.end(), {offsetPick(20, -15 + 6 * (i % 6)), offsetPick(20, -16 + 8 * (i / 6))});
            if (i % 3 == 2)
                script.push_back(colourPick(i / 3 + 1 < 10 ? groups[std::size_t(i / 3 + 1)] : last));
        }
        cases.push_back({"Spray: thirty dots in ten colour groups", Spray, 20, script,
                         [groups](DrawingSurface &s, const StampImages &) {
                             s.FillColor = colour(groups[0]);
                             s.DrawWidth = 2;
                             for (int i = 0; i < 30; ++i)
                                 s.PSet(X - 15 + 6 * (i % 6), Y - 16 + 8 * (i / 6), colour(groups[std::size_t(i / 3)]));
                         },
                         colour(last)});
    }

    cases.push_back({"Hoops: an open ring of radius N/2", Hoops, 40,
                     {colourPick(6), offsetPick(20, -20), offsetPick(20, 19)},
                     [](DrawingSurface &s, const StampImages &) {
                         s.FillColor = colour(6);
                         s.DrawWidth = 2;
                         s.FillStyle = 1;
                         s.Circle(X - 20, Y + 19, 20, colour(6));
                         s.FillStyle = 0;
                     },
                     colour(6)});

    // The timer can still run when one of these is chosen: a new colour, nothing drawn.
    for (std::int16_t mode : {RainbowRings, Eraser, Pen})
        cases.push_back({"mode " + std::to_string(mode) + ": picks a colour and draws nothing", mode, 250,
                         {colourPick(4)},
                         [](DrawingSurface &s, const StampImages &) { s.FillColor = colour(4); },
                         colour(4)});
    return cases;
}

class OneTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(OneTick, DrawsExactlyTheModesFigures)
{
    const TickCase &c = GetParam();
    TickRig rig(QSize(400, 300), c.mode, c.drawSize, X, Y);
    c.figures(rig.expected.surface, rig.stamps);
    rig.tick(c.script);
    rig.expectMatchesReplay();
    EXPECT_EQ(rig.state.DrawColor, c.drawColorAfter);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, OneTick, ::testing::ValuesIn(tickCases()));

// The offset rule at its ends, for every way a mode forms its half-span S:
// r = 0 gives S - 1 and the largest r below 1 gives -S, never +S. The canvas
// is a long strip so that even a 4000-pixel burst ends on it, and a shift of
// one unit moves pixels.
struct ExtremeCase
{
    std::int16_t mode;
    std::int32_t drawSize;
    int halfSpan;
    bool alongX;
    float r;
};

void PrintTo(const ExtremeCase &c, std::ostream *os)
{
    *os << "mode " << c.mode << " N=" << c.drawSize << (c.alongX ? " x" : " y") << " r=" << c.r;
}

std::vector<ExtremeCase> extremeCases()
{
    std::vector<ExtremeCase> cases;
    for (std::int32_t n : {10, 2000})
        for (bool alongX : {true, false})
            for (float r : {0.0f, kLargestR}) {
                cases.push_back({Bubbles, n, n, alongX, r});
                cases.push_back({ThinBurst, n, 2 * n, alongX, r});
                cases.push_back({Stamp1, n, 10, alongX, r});
                cases.push_back({Hoops, n, n / 2, alongX, r});
            }
    return cases;
}

class OffsetExtremes : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(OffsetExtremes, ReachMinusSAndSMinusOneNeverPlusS)
{
    const ExtremeCase &c = GetParam();
    const int length = 2 * 4000 + 80, across = 80;
    const QSize size = c.alongX ? QSize(length, across) : QSize(across, length);
    const float x = float(size.width() / 2), y = float(size.height() / 2);
    TickRig rig(size, c.mode, c.drawSize, x, y);

    const int d = c.r == 0.0f ? c.halfSpan - 1 : -c.halfSpan;
    const float rx = c.alongX ? c.r : offsetPick(c.halfSpan, 0);
    const float ry = c.alongX ? offsetPick(c.halfSpan, 0) : c.r;
    const float dx = c.alongX ? float(d) : 0, dy = c.alongX ? 0 : float(d);

    DrawingSurface &e = rig.expected.surface;
    e.FillColor = colour(1);
    std::vector<float> script = {colourPick(1)};
    switch (c.mode) {
    case Bubbles:
        script.insert(script.end(), {rx, ry});
        e.Circle(x + dx, y + dy, float(c.drawSize), colour(1));
        break;
    case ThinBurst:
        for (int line = 0; line < 5; ++line) {
            script.insert(script.end(), {rx, ry, colourPick(1)});
            e.DrawWidth = 1;
            e.Line(x, y, x + dx, y + dy, colour(1));
        }
        break;
    case Stamp1:
        script.insert(script.end(), {rx, ry});
        stampAt(e, rig.stamps, 1, int(x + dx), int(y + dy));
        break;
    case Hoops:
        script.insert(script.end(), {rx, ry});
        e.DrawWidth = 2;
        e.FillStyle = 1;
        e.Circle(x + dx, y + dy, float(c.drawSize / 2), colour(1));
        e.FillStyle = 0;
        break;
    }
    rig.tick(script);
    rig.expectMatchesReplay();
}

INSTANTIATE_TEST_SUITE_P(EveryHalfSpan, OffsetExtremes, ::testing::ValuesIn(extremeCases()));

// A triangle collapses onto its legs when an offset is zero: the lines still
// come, three of them, some of zero length.
struct FlatTriangle
{
    int dx, dy;
    std::vector<bool> zeroLength; // per line, A-B, B-C, C-A
};

class FlatTriangles : public ::testing::TestWithParam<FlatTriangle> {};

TEST_P(FlatTriangles, DrawThreeLinesOverTheLegs)
{
    const FlatTriangle &c = GetParam();
    TickRig rig(QSize(400, 300), Triangles, 30, X, Y);
    DrawingSurface &e = rig.expected.surface;
    e.FillColor = colour(3);
    e.DrawWidth = 1;
    const QPointF a(X + c.dx, Y + c.dy), b(X - c.dx, Y + c.dy), cc(X + c.dx, Y - c.dy);
    e.Line(a.x(), a.y(), b.x(), b.y(), colour(3));
    e.Line(b.x(), b.y(), cc.x(), cc.y(), colour(3));
    e.Line(cc.x(), cc.y(), a.x(), a.y(), colour(3));

    rig.tick({colourPick(3), offsetPick(30, c.dx), offsetPick(30, c.dy)});
    rig.expectMatchesReplay();
    ASSERT_EQ(rig.canvas.damaged.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const QRect &r = rig.canvas.damaged[i];
        const bool tiny = r.width() < 8 && r.height() < 8; // a pen's blob, not a leg
        EXPECT_EQ(tiny, c.zeroLength[i]) << "line " << i << " " << r.width() << "x" << r.height();
    }
    EXPECT_EQ(rig.canvas.surface.CurrentX, X + c.dx);
    EXPECT_EQ(rig.canvas.surface.CurrentY, Y + c.dy);
}

INSTANTIATE_TEST_SUITE_P(ZeroOffsets, FlatTriangles,
                         ::testing::Values(FlatTriangle{0, -11, {true, false, false}},
                                           FlatTriangle{15, 0, {false, false, true}},
                                           FlatTriangle{0, 0, {true, true, true}}));

// A stamp lands with its top-left corner on the offset point, rounded halves
// to even, whatever the brush size; only the figure's pixels change.
struct StampCase
{
    std::int32_t drawSize;
    float lastX, lastY, rx, ry;
    int x, y; // expected corner
};

class StampTick : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampTick, LeavesTheSurroundingsUntouched)
{
    const StampCase &c = GetParam();
    TickRig rig(QSize(200, 160), Stamp1, c.drawSize, c.lastX, c.lastY);
    DrawingSurface &s = rig.canvas.surface;
    // A busy background, so a stray pixel anywhere would show.
    s.setBackColor(0x00C0FFFF);
    for (int i = 0; i < 12; ++i) {
        s.DrawWidth = 1 + i % 4;
        s.Line(0, float(i * 13), 200, float(160 - i * 11), colour(1 + i % 10));
    }
    const QImage before = s.image().copy();
    rig.canvas.damaged.clear();

    rig.tick({colourPick(2), c.rx, c.ry});

    const QRect stampRect(c.x, c.y, 26, 25);
    ASSERT_EQ(rig.canvas.damaged.size(), 1u);
    EXPECT_EQ(rig.canvas.damaged[0], stampRect);
    const QImage &after = s.image();
    const QImage &mask = rig.stamps.mask[1], &picture = rig.stamps.picture[1];
    int changedOutside = 0, wrongInside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb got = after.pixel(x, y), was = before.pixel(x, y);
            if (!stampRect.contains(x, y)) {
                changedOutside += got != was;
                continue;
            }
            const QRgb want = (was & mask.pixel(x - c.x, y - c.y)) | picture.pixel(x - c.x, y - c.y);
            wrongInside += got != want;
        }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(wrongInside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    OffsetsAndRounding, StampTick,
    ::testing::Values(StampCase{10, 100, 80, 0.0f, kLargestR, 109, 70},
                      StampCase{2000, 100, 80, kLargestR, 0.0f, 90, 89},
                      StampCase{250, 100.5f, 80.5f, offsetPick(10, 0), offsetPick(10, 0), 100, 80},
                      StampCase{250, 101.5f, 81.5f, offsetPick(10, 0), offsetPick(10, 0), 102, 82},
                      StampCase{250, 100.25f, 80.75f, offsetPick(10, 3), offsetPick(10, -3), 103, 78}));

// Stamp offsets are worked out exactly: just below k/20 the offset still
// belongs to the lower band (single-precision arithmetic would round up).
TEST(StampTick, OffsetJustBelowABandEdgeStaysInTheLowerBand)
{
    for (float edge : {0.05f, 0.2f, 0.45f, 0.7f}) {
        const float r = std::nextafter(edge, 0.0f);
        const int band = int(std::floor(double(r) * 20.0));
        TickRig rig(QSize(200, 160), Stamp0, 250, 100, 80);
        rig.tick({colourPick(1), r, offsetPick(10, 0)});
        ASSERT_EQ(rig.canvas.damaged.size(), 1u);
        EXPECT_EQ(rig.canvas.damaged[0].x(), 100 + 10 - (band + 1)) << "r = " << r;
    }
}

// A ring leaves the fill solid, so the disc of the next tick is filled.
TEST(HoopsTick, LeavesFillSolidForTheNextFigure)
{
    TickRig rig(QSize(400, 300), Hoops, 40, X, Y);
    rig.tick({colourPick(6), offsetPick(20, 0), offsetPick(20, 0)});
    EXPECT_EQ(rig.canvas.surface.FillStyle, 0);
    EXPECT_EQ(rig.canvas.surface.image().pixel(int(X), int(Y)), 0xFFFFFFFFu) << "a hoop is open in the middle";

    rig.state.DrawMode = Bubbles;
    rig.random.push({colourPick(1), offsetPick(40, 0), offsetPick(40, 0)});
    CircleTimer_Timer(rig.ctx);
    EXPECT_EQ(rig.canvas.surface.image().pixel(int(X), int(Y)), toPixel(colour(1)));
}

} // namespace
