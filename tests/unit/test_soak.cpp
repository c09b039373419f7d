// Thousands of random presses, drags, ticks and panel clicks, on or well
// off the canvas, at every size: nothing may crash (the sanitizer build runs
// this too), and every handler leaves the brush state whole.
#include "BrushFixture.h"
#include "drawing/Brushes.h"
#include "tools/PanelHandlers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Soak, RandomUseNeverBreaksTheDrawingState)
{
    BrushFixture f;
    ClockRandom colours; // unseeded: the same sequence every run
    // Brush events and panel clicks share one surface and state, so each handler meets whatever
    // the others left.
    BrushContext ctx{f.surface, f.state, f.timer, colours, f.stamps};
    ScriptedPrompts prompts;
    PanelContext panel{f.surface, f.state, prompts, nullptr};
    // A fixed seed, so a failing step comes again at the same number on every run.
    std::mt19937 pick(20261214);
    auto uniform = [&pick](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick); };
    // From −0.5 to 1.5 times the extent. For a width of 400, that is −200 to 600, so about half
    // the picks on each axis land off the canvas.
    auto anywhere = [&](float extent) {
        return std::uniform_real_distribution<float>(-0.5f * extent, 1.5f * extent)(pick);
    };
    const QRect canvas = f.surface.imageRect();
    int figures = 0;
    f.surface.setDamageListener([&](const QRect &r) {
        ++figures;
        ASSERT_TRUE(canvas.contains(r)) << "a change reported outside the canvas";
    });

    for (int step = 0; step < 4000; ++step) {
        const float x = anywhere(f.surface.ScaleWidth());
        const float y = anywhere(f.surface.ScaleHeight());
        const auto buttons = std::int16_t(uniform(0, 7));
        // Moves and ticks take two of the ten numbers each, making them twice as common as the
        // other events.
        switch (uniform(0, 9)) {
        case 0: MouseDown(ctx, buttons == 0 ? std::int16_t(LeftButton) : buttons, 0, x, y); break;
        case 1:
        // uniform(0, 2) is non-zero for 1 and 2, so two moves in three hold the left button and
        // the third carries a random button set.
        case 2: MouseMove(ctx, uniform(0, 2) ? std::int16_t(LeftButton) : buttons, 0, x, y); break;
        case 3:
        case 4: CircleTimer_Timer(ctx); break;
        case 5: Command1_Click(panel, std::int16_t(uniform(0, 14))); break;
        case 6: Command3_Click(panel); break;
        case 7:
            // Half the time the colour dialog answers a colour masked to 24 bits. Otherwise it
            // gives no answer.
            if (uniform(0, 1))
                prompts.colourAnswer = OleColor(pick() & 0xFFFFFF);
            else
                prompts.colourAnswer.reset();
            EffectButton_Click(panel, std::int16_t(uniform(0, 9)));
            break;
        case 8: PicUfo_Click(panel, std::int16_t(uniform(0, 2))); break;
        // Three in four pick a size of 1 to 40, and the rest of 1 to 200.
        case 9: HScroll1_Change(panel, std::int16_t(uniform(0, 3) ? uniform(1, 40) : uniform(1, 200))); break;
        }
        ASSERT_EQ(f.surface.FillStyle, 0) << "step " << step;
        ASSERT_GE(f.state.DrawMode, 1);
        ASSERT_LE(f.state.DrawMode, 13);
        ASSERT_EQ(f.state.DrawSize % 10, 0);
        ASSERT_GE(f.state.DrawSize, 10);
        ASSERT_LE(f.state.DrawSize, 2000);
        ASSERT_EQ(f.state.DrawColor & 0xFF000000u, 0u) << "colours stay 0x00BBGGRR";
    }
    // Each damage report counts as a figure, so fewer than 1000 over 4000 steps means drawing
    // events hardly reached the canvas.
    EXPECT_GT(figures, 1000) << "the run drew little: the mix of events is off";
}
} // namespace
