// Pressing and dragging on the canvas: what each brush draws at once, when
// it arms the effect timer instead, and what switches the timer off.
#include "BrushFixture.h"
#include "drawing/Brushes.h"

#include <gtest/gtest.h>

namespace {
// Expected wherever the stamp mask lets the canvas show through, and beside the stamp's corner
// where nothing may be drawn.
constexpr OleColor kWhite = 0x00FFFFFF;
constexpr OleColor kUntouched = 0x00123456; // a FillColor no brush would choose

// One row per brush mode, read by all three ModeTable tests. The intervals and pick counts hold
// for DrawSize 10 as set in SetUp.
struct ModeCase
{
    std::int16_t mode;
    int pressArms;  // interval armed by a press, 0 = draws at once instead
    int moveArms;   // interval armed by a drag, 0 = draws at once instead
    int pressPicks; // colours picked by the press figure (DrawSize 10)
    int widthAfterPress;
    bool fillIsDrawColour; // false: fill left alone (or the background for the eraser)
};

// Bubbles, Blocks, stamps and Hoops draw once at the pointer on a press and leave any repeating to
// a timer armed by a drag (10, or 30 for stamps). ThinBurst and Spray arm 1 on both press and
// drag.
const ModeCase kModes[] = {
    {Bubbles, 0, 10, 1, 5, true},   {Blocks, 0, 10, 1, 5, true},      {ThickBurst, 10, 10, 0, 5, false},
    {ThinBurst, 1, 1, 0, 5, false}, {Triangles, 10, 10, 0, 5, false}, {Stamp0, 0, 30, 0, 5, false},
    {Stamp1, 0, 30, 0, 5, false},   {Stamp2, 0, 30, 0, 5, false},     {Spray, 1, 1, 0, 5, false},
    {RainbowRings, 0, 0, 5, 2, false}, {Eraser, 0, 0, 0, 5, false},   {Pen, 0, 0, 0, 5, true},
    {Hoops, 0, 10, 1, 2, false},
};

class ModeTable : public ::testing::TestWithParam<ModeCase>
{
protected:
    BrushFixture f;
    void SetUp() override
    {
        const ModeCase c = GetParam();
        f.state.DrawMode = c.mode;
        f.state.DrawSize = 10;
        f.state.DrawColor = 0x00FF0000; // blue
        // Stamps run in pixel scale and every other mode in twips. x() and y() halve the scale
        // size, so the pointer sits at the canvas centre in either unit.
        f.surface.setScaleMode(c.mode >= Stamp0 && c.mode <= Stamp2 ? DrawingSurface::Pixels : DrawingSurface::Twips);
        f.surface.FillColor = kUntouched;
        f.scriptPicks(c.pressPicks, 4); // green
        // Cleared so the tests see only the damage reported by the handler they call.
        f.damaged.clear();
    }
    // Half of ScaleWidth is the canvas centre in the current unit. The press test expects it to
    // fall inside the figure around pixel (200, 150).
    float x() const { return f.surface.ScaleWidth() / 2; }
    float y() const { return f.surface.ScaleHeight() / 2; }
};

TEST_P(ModeTable, PressEitherDrawsAtOnceOrArmsTheTimer)
{
    const ModeCase c = GetParam();
    MouseDown(f.ctx, LeftButton, 0, x(), y());
    EXPECT_EQ(f.state.LastX, x());
    EXPECT_EQ(f.state.LastY, y());
    EXPECT_EQ(f.timer.Enabled(), c.pressArms != 0);
    if (c.pressArms) {
        EXPECT_EQ(f.timer.Interval(), c.pressArms);
        EXPECT_TRUE(f.damaged.empty()) << "an armed mode draws nothing itself";
    } else {
        EXPECT_FALSE(f.damaged.empty());
        // Only modes whose figure surrounds the pointer are checked here. Stamps draw from the
        // pointer as a corner.
        if (c.fillIsDrawColour || c.mode == Hoops || c.mode == RainbowRings) {
            EXPECT_TRUE(f.damaged.front().contains(200, 150)) << "the figure lies around the pointer";
        }
    }
    // The count is exact. RainbowRings at DrawSize 10 picks 10 / 2 = 5 colours, while Bubbles,
    // Blocks and Hoops pick 1.
    EXPECT_EQ(f.random.drawn(), c.pressPicks);
    EXPECT_EQ(f.surface.FillStyle, 0) << "fill is solid again when the handler returns";
    EXPECT_EQ(f.surface.DrawWidth, c.widthAfterPress);
    // FillColor has three outcomes: the draw colour for Bubbles, Blocks and Pen, the background
    // for the eraser, and kUntouched for every other mode, which shows those modes never write it.
    if (c.fillIsDrawColour)
        EXPECT_EQ(f.surface.FillColor, f.state.DrawColor);
    else if (c.mode == Eraser)
        EXPECT_EQ(f.surface.FillColor, f.surface.BackColor());
    else
        EXPECT_EQ(f.surface.FillColor, kUntouched);
}

TEST_P(ModeTable, DragWithTheLeftButtonDrawsOrArmsAndStoresThePosition)
{
    const ModeCase c = GetParam();
    // Only RainbowRings picks colours on a drag, 5 at DrawSize 10. Every other mode must pick
    // none, even when it draws.
    const int picks = c.mode == RainbowRings ? 5 : 0;
    f.scriptPicks(picks);
    // The difference is taken so that picks drawn before the move are not counted.
    const int before = f.random.drawn();
    MouseMove(f.ctx, LeftButton, 0, x(), y());
    EXPECT_EQ(f.state.LastX, x());
    EXPECT_EQ(f.timer.Enabled(), c.moveArms != 0);
    if (c.moveArms) {
        EXPECT_EQ(f.timer.Interval(), c.moveArms);
        EXPECT_TRUE(f.damaged.empty());
    } else {
        EXPECT_FALSE(f.damaged.empty());
    }
    EXPECT_EQ(f.random.drawn() - before, picks);
    EXPECT_EQ(f.surface.FillStyle, 0);
}

TEST_P(ModeTable, AnyOtherButtonStateStopsTheTimerAndLeavesEverythingElse)
{
    // None of these values is LeftButton alone. A move with each must switch the timer off, and so
    // must a press with each value except 0.
    for (std::int16_t buttons : {0, 2, 3, 4, 5, 7}) {
        // Re-armed for every value, so each move is seen switching a running timer off.
        f.timer.setInterval(10);
        f.timer.setEnabled(true);
        // Marker position: neither handler may store the pointer for these button states.
        f.state.LastX = 1;
        f.state.LastY = 2;
        MouseMove(f.ctx, buttons, 0, x(), y());
        EXPECT_FALSE(f.timer.Enabled()) << "move, buttons " << buttons;
        if (buttons != 0) {
            f.timer.setEnabled(true);
            MouseDown(f.ctx, buttons, 0, x(), y());
            EXPECT_FALSE(f.timer.Enabled()) << "press, buttons " << buttons;
        }
        EXPECT_EQ(f.state.LastX, 1);
        EXPECT_EQ(f.state.LastY, 2);
    }
    // No button state in the loop draws anything or picks a colour.
    EXPECT_TRUE(f.damaged.empty());
    EXPECT_EQ(f.random.drawn(), 0);
}

// Each row is named after its numeric DrawMode, e.g. mode 3 becomes mode3.
INSTANTIATE_TEST_SUITE_P(AllModes, ModeTable, ::testing::ValuesIn(kModes),
                         [](const auto &info) { return "mode" + std::to_string(info.param.mode); });

TEST(PointerHandlers, ModesOutsideTheTableStoreThePositionButDrawAndArmNothing)
{
    // -1 and 32767 try a negative value and the largest int16 value.
    for (std::int16_t mode : {0, 14, -1, 32767}) {
        BrushFixture f;
        f.state.DrawMode = mode;
        // The interval is never set here, so the 10 checked below is the fixture's own. The test
        // shows these modes leave the timer alone rather than stop it.
        f.timer.setEnabled(true);
        MouseDown(f.ctx, LeftButton, 0, 10, 20);
        MouseMove(f.ctx, LeftButton, 0, 30, 40);
        // LastX takes the move's 30 even though nothing is drawn.
        EXPECT_EQ(f.state.LastX, 30);
        EXPECT_TRUE(f.timer.Enabled()) << "left as it was";
        EXPECT_EQ(f.timer.Interval(), 10);
        EXPECT_TRUE(f.damaged.empty());
    }
}

TEST(PointerHandlers, ArmedTimerKeepsRunningThroughReleasesAndLaterPresses)
{
    BrushFixture f;
    f.surface.setScaleMode(DrawingSurface::Twips);
    // A thin burst armed by a press and release with no move keeps ticking.
    f.state.DrawMode = ThinBurst;
    MouseDown(f.ctx, LeftButton, 0, 100, 100);
    EXPECT_TRUE(f.timer.Enabled());
    EXPECT_EQ(f.timer.Interval(), 1);

    // Bubbles: a drag arms at 10 ms; pressing again at the same spot draws a
    // disc and the timer armed by the drag goes on.
    f.state.DrawMode = Bubbles;
    // The drag replaces the interval of 1 that ThinBurst armed with Bubbles' 10.
    MouseMove(f.ctx, LeftButton, 0, 150, 150);
    EXPECT_EQ(f.timer.Interval(), 10);
    // One pick for the disc that the Bubbles press draws.
    f.scriptPicks(1);
    f.damaged.clear();
    MouseDown(f.ctx, LeftButton, 0, 150, 150);
    EXPECT_EQ(f.damaged.size(), 1u);
    EXPECT_TRUE(f.timer.Enabled());
    EXPECT_EQ(f.timer.Interval(), 10);

    // Only a move with no button held stops it.
    MouseMove(f.ctx, 0, 0, 160, 160);
    EXPECT_FALSE(f.timer.Enabled());
    // LastX keeps the press's 150, because a move with no button stores nothing.
    EXPECT_EQ(f.state.LastX, 150);
}

TEST(PointerHandlers, RainbowRingsDrawHalfTheSizeInRingsWithAPickAfterEach)
{
    for (std::int32_t size : {10, 2000}) {
        BrushFixture f;
        f.surface.setScaleMode(DrawingSurface::Twips);
        f.state.DrawMode = RainbowRings;
        f.state.DrawSize = size;
        // One pick per ring, size / 2 rings: 5 at size 10 and 1000 at size 2000.
        f.scriptPicks(size / 2, 6);
        MouseDown(f.ctx, LeftButton, 0, 3000, 2250);
        EXPECT_EQ(f.damaged.size(), 1u) << "all the rings are one change";
        EXPECT_EQ(f.random.drawn(), size / 2);
        // The last ring has radius size - 1, and the rings are open.
        const QRect last = f.damaged.back();
        // The outermost ring has radius size - 1, e.g. 1999 twips at 2000, turned into pixels with
        // the fixture's twips per pixel.
        const double radiusPx = (size - 1) / BrushFixture::kTwipsPerPixel;
        EXPECT_NEAR(last.width(), 2 * radiusPx + 2 + 4, 3) << size;
        EXPECT_EQ(f.surface.DrawWidth, 2);
    }
}

TEST(PointerHandlers, RainbowRingsStartWithTheCurrentColourAndLeaveThePickAfterTheLast)
{
    BrushFixture f;
    f.surface.setScaleMode(DrawingSurface::Pixels);
    f.state.DrawMode = RainbowRings;
    f.state.DrawSize = 10; // radii 1, 3, 5, 7, 9
    f.state.DrawColor = 0x00FF0000;
    // Five rings and five picks. Each ring is drawn before the next pick, so the first ring uses
    // the entry colour and the fifth pick is left in DrawColor.
    f.random.push({colourPick(1), colourPick(2), colourPick(3), colourPick(4), colourPick(7)});
    MouseDown(f.ctx, LeftButton, 0, 100, 100);
    // (100, 109) lies 9 pixels below the centre, on the outer ring.
    EXPECT_TRUE(f.near(100, 109, 0x0000C000)) << "last ring (radius 9) in the fourth pick";
    EXPECT_TRUE(f.near(100, 101, 0x00FF0000)) << "first ring (radius 1) in the colour on entry";
    EXPECT_EQ(f.state.DrawColor, 0x00C000C0u);
}

TEST(PointerHandlers, EraserPaintsASquareOfTheSizeInTheCurrentBackground)
{
    BrushFixture f;
    f.surface.setScaleMode(DrawingSurface::Twips);
    f.surface.setBackColor(0x000080FF); // orange
    f.surface.FillColor = 0;
    f.surface.Box(0, 0, 6000, 4500, 0); // all black
    f.state.DrawMode = Eraser;
    f.state.DrawSize = 600; // 40 pixels
    MouseDown(f.ctx, LeftButton, 0, 1500, 1500); // pixel (100, 100)
    // A 40-pixel square centred at (100, 100) spans about 80 to 120. 81 and 119 fall inside it,
    // while 77 and 123 fall outside, where the black box remains.
    EXPECT_EQ(f.at(100, 100), 0x000080FFu);
    EXPECT_EQ(f.at(81, 81), 0x000080FFu);
    EXPECT_EQ(f.at(119, 119), 0x000080FFu);
    EXPECT_EQ(f.at(77, 100), 0u);
    EXPECT_EQ(f.at(100, 123), 0u);
    EXPECT_EQ(f.random.drawn(), 0);
}

TEST(PointerHandlers, StampPressPutsTheFigureAtTheCornerAndIsCutOffAtTheEdge)
{
    BrushFixture f;
    f.surface.setScaleMode(DrawingSurface::Pixels);
    f.state.DrawMode = Stamp2; // the heart
    MouseDown(f.ctx, LeftButton, 0, 50.5f, 40.5f); // rounds half to even: (50, 40)
    // A set mask pixel leaves the white canvas showing. A clear one takes the stamp picture's
    // pixel, compared as opaque.
    const QImage &mask = f.stamps.mask[2];
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 26; ++x)
            if ((mask.pixel(x, y) & 0xFFFFFF) != 0)
                ASSERT_EQ(f.at(50 + x, 40 + y), kWhite);
            else
                ASSERT_EQ(f.surface.image().pixel(50 + x, 40 + y), f.stamps.picture[2].pixel(x, y) | 0xFF000000u);
    // One pixel left of the figure's corner, still white.
    EXPECT_EQ(f.at(49, 52), kWhite);
    EXPECT_EQ(f.damaged.size(), 1u) << "shown at once";

    // A 26 x 25 figure placed at (390, 290) reaches past (399, 299), so it is clipped at the
    // canvas edge, yet the last pixel is still painted.
    MouseDown(f.ctx, LeftButton, 0, 390, 290); // partly off the canvas
    EXPECT_NE(f.at(399, 299), kWhite);
    // A stamp press never arms the timer; the following drag arms it at 30.
    EXPECT_FALSE(f.timer.Enabled());
    MouseMove(f.ctx, LeftButton, 0, 300, 200);
    EXPECT_EQ(f.timer.Interval(), 30);
}
} // namespace
