// The tool panel's handlers: what each control changes in the drawing state,
// the background and the canvas unit, and what it leaves alone.
#include "Scripted.h"
#include "tools/PanelDesign.h"
#include "tools/PanelHandlers.h"

#include <gtest/gtest.h>

namespace {

// PanelRig builds a 120×90 surface, drawing state and scripted prompts, and a context that appends
// each caption to captions. ctx is declared after the members it refers to, so they are built
// first.
struct PanelRig
{
    DrawingSurface surface{QSize(120, 90), QSize(120, 90), 15.0};
    DrawingState state;
    ScriptedPrompts prompts;
    QStringList captions;
    PanelContext ctx{surface, state, prompts, [this](const QString &text) { captions << text; }};
    std::vector<QRect> damaged;

    // Every rectangle the surface reports as damaged is recorded.
    PanelRig() { surface.setDamageListener([this](const QRect &r) { damaged.push_back(r); }); }

    // Some drawing, so that erasing shows.
    void scribble()
    {
        surface.FillColor = 0x00FF0000;
        surface.Box(10, 10, 60, 50, 0x00FF0000);
        // The damage from the scribble itself is cleared, so only what the handler does is seen.
        damaged.clear();
    }

    bool canvasIsAll(OleColor colour) const
    {
        // Every pixel is compared with toPixel(colour), stopping at the first one that differs.
        const QImage &img = surface.image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != toPixel(colour))
                    return false;
        return true;
    }
};

struct EffectCase
{
    std::int16_t button, mode;
};

class EffectButtons : public ::testing::TestWithParam<EffectCase> {};

// Buttons 5..9 skip the stamp modes, which only the stamp pictures choose;
// every effect button switches to twips and keeps the size's number.
TEST_P(EffectButtons, ChooseTheirModeInTwips)
{
    // The start state differs from every expected result: a stamp mode, the pixels unit, and a
    // colour ready in case the pen asks.
    PanelRig rig;
    rig.prompts.colourAnswer = 0x00123456;
    rig.state.DrawMode = Stamp1;
    rig.state.DrawSize = 730;
    rig.surface.setScaleMode(DrawingSurface::Pixels);

    EffectButton_Click(rig.ctx, GetParam().button);

    EXPECT_EQ(rig.state.DrawMode, GetParam().mode);
    EXPECT_EQ(rig.surface.ScaleMode(), DrawingSurface::Twips);
    EXPECT_EQ(rig.state.DrawSize, 730);
    // Button 8 is the pen, and it alone opens the colour dialog.
    EXPECT_EQ(rig.prompts.colourTitles.size(), GetParam().button == 8 ? 1 : 0) << "only the pen asks for a colour";
}

// Buttons 0 to 9 map in order to the ten effect modes.
INSTANTIATE_TEST_SUITE_P(AllTen, EffectButtons,
                         ::testing::Values(EffectCase{0, Bubbles}, EffectCase{1, Blocks}, EffectCase{2, ThickBurst},
                                           EffectCase{3, ThinBurst}, EffectCase{4, Triangles}, EffectCase{5, Spray},
                                           EffectCase{6, RainbowRings}, EffectCase{7, Eraser}, EffectCase{8, Pen},
                                           EffectCase{9, Hoops}));

TEST(StampButtons, ChooseTheirStampInPixelsAndKeepTheSize)
{
    // Stamp pictures 0 to 2 choose Stamp0 + i, switch from twips to pixels, and leave the size of
    // 1990 as it was.
    for (std::int16_t i = 0; i < 3; ++i) {
        PanelRig rig;
        rig.state.DrawSize = 1990;
        rig.surface.setScaleMode(DrawingSurface::Twips);
        PicUfo_Click(rig.ctx, i);
        EXPECT_EQ(rig.state.DrawMode, Stamp0 + i);
        EXPECT_EQ(rig.surface.ScaleMode(), DrawingSurface::Pixels);
        EXPECT_EQ(rig.state.DrawSize, 1990);
    }
}

TEST(PenButton, AsksForAColourEachTimeAndTakesIt)
{
    PanelRig rig;
    rig.prompts.colourAnswer = 0x00FFFFFF; // the background colour is accepted too
    EffectButton_Click(rig.ctx, 8);
    EXPECT_EQ(rig.state.DrawMode, Pen);
    EXPECT_EQ(rig.state.DrawColor, 0x00FFFFFFu);

    rig.prompts.colourAnswer = 0x0000C000;
    // The dialog opens again even though the pen is already chosen.
    EffectButton_Click(rig.ctx, 8); // already the pen: the dialog opens again
    EXPECT_EQ(rig.state.DrawColor, 0x0000C000u);
    EXPECT_EQ(rig.prompts.colourTitles, QStringList({"Select a color...", "Select a color..."}));
}

TEST(PenButton, CancelKeepsTheBrushColourAndUnit)
{
    PanelRig rig;
    rig.state.DrawMode = Spray;
    rig.state.DrawColor = 0x00C000C0;
    rig.surface.setScaleMode(DrawingSurface::Pixels);
    // With no answer scripted the dialog is cancelled: it was shown once, but mode, colour and
    // unit stay.
    rig.prompts.colourAnswer.reset();

    EffectButton_Click(rig.ctx, 8);

    EXPECT_EQ(rig.prompts.colourTitles.size(), 1);
    EXPECT_EQ(rig.state.DrawMode, Spray);
    EXPECT_EQ(rig.state.DrawColor, 0x00C000C0u);
    EXPECT_EQ(rig.surface.ScaleMode(), DrawingSurface::Pixels);
}

// A swatch repaints the whole canvas in its colour, even the colour already
// there, and touches nothing of the brush.
TEST(Swatches, EraseToTheirColourEvenWhenUnchanged)
{
    // The background already holds the swatch's colour, to show that the canvas is repainted
    // anyway.
    for (std::int16_t i : {0, 8, 14}) {
        PanelRig rig;
        rig.surface.setBackColor(kSwatches[std::size_t(i)].colour);
        rig.state = DrawingState{Hoops, 0x00C0C000, 420, 5, 6};
        rig.surface.setScaleMode(DrawingSurface::Twips);
        rig.scribble();

        Command1_Click(rig.ctx, i);

        EXPECT_EQ(rig.surface.BackColor(), kSwatches[std::size_t(i)].colour);
        EXPECT_TRUE(rig.canvasIsAll(kSwatches[std::size_t(i)].colour)) << "swatch " << i;
        ASSERT_FALSE(rig.damaged.empty());
        // The first damage reported must be the whole image rectangle.
        EXPECT_EQ(rig.damaged.front(), rig.surface.imageRect()) << "the whole canvas is shown again";
        EXPECT_EQ(rig.state.DrawMode, Hoops);
        EXPECT_EQ(rig.state.DrawColor, 0x00C0C000u);
        EXPECT_EQ(rig.state.DrawSize, 420);
        EXPECT_EQ(rig.surface.ScaleMode(), DrawingSurface::Twips);
    }
}

TEST(ClearButton, ErasesToTheBackgroundAndKeepsEverythingElse)
{
    PanelRig rig;
    rig.surface.setBackColor(0x00FFC0C0);
    rig.state = DrawingState{Triangles, 0x000080FF, 1500, 5, 6};
    rig.surface.setScaleMode(DrawingSurface::Pixels);
    rig.scribble();

    Command3_Click(rig.ctx);

    EXPECT_TRUE(rig.canvasIsAll(0x00FFC0C0));
    EXPECT_EQ(rig.surface.BackColor(), 0x00FFC0C0u);
    EXPECT_EQ(rig.state.DrawMode, Triangles);
    EXPECT_EQ(rig.state.DrawColor, 0x000080FFu);
    EXPECT_EQ(rig.state.DrawSize, 1500);
    EXPECT_EQ(rig.surface.ScaleMode(), DrawingSurface::Pixels);
}

TEST(SizeScrollBar, SetsTenTimesItsValueAndShowsTheValue)
{
    // 1, 25 and 200 give sizes of 10, 250 and 2000.
    const struct { std::int16_t value; std::int32_t size; const char *caption; } cases[] = {
        {1, 10, "Draw Size= 1"}, {25, 250, "Draw Size= 25"}, {200, 2000, "Draw Size= 200"}};
    for (const auto &c : cases) {
        PanelRig rig;
        rig.surface.setScaleMode(DrawingSurface::Twips);
        HScroll1_Change(rig.ctx, c.value);
        EXPECT_EQ(rig.state.DrawSize, c.size);
        // Exactly one caption is shown for each change.
        EXPECT_EQ(rig.captions, QStringList{c.caption});
        EXPECT_EQ(rig.surface.ScaleMode(), DrawingSurface::Twips) << "the size is a plain number, the unit stays";
    }
}

} // namespace
