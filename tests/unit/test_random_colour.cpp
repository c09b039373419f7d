// PickRandomColor and the clock-seeded random source.
#include "BrushFixture.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockRandom, StaysBelowOneEvenForTheLargestDraw)
{
    // fromBits maps 32 bits into [0, 1). The largest input gives 1 - 2^-24, the greatest float
    // below 1, rather than rounding up to 1.
    EXPECT_EQ(ClockRandom::fromBits(0), 0.0f);
    EXPECT_LT(ClockRandom::fromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(ClockRandom::fromBits(0xFFFFFFFFu), 1.0f - 0x1p-24f);
    ClockRandom r;
    r.seedFromClock();
    for (int i = 0; i < 100000; ++i) {
        const float v = r.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

TEST(PickRandomColor, FollowsTheTableOrderOneDrawPerColour)
{
    BrushFixture f;
    f.surface.setBackColor(0x00FFC0C0); // light blue: not in the table, so every colour stands
    for (int n = 1; n <= 10; ++n) {
        // colourPick(n) is a draw that lands on table entry n, counted from 1.
        f.random.push(colourPick(n));
        PickRandomColor(f.ctx);
        EXPECT_EQ(f.state.DrawColor, kRandomColours[std::size_t(n - 1)]) << "n = " << n;
    }
    EXPECT_EQ(f.random.drawn(), 10);
    // The ends of [0, 1) fall on the first and last entries.
    f.random.push({0.0f, 1.0f - 0x1p-24f});
    PickRandomColor(f.ctx);
    EXPECT_EQ(f.state.DrawColor, 0x000000FFu);
    PickRandomColor(f.ctx);
    EXPECT_EQ(f.state.DrawColor, 0x00C0C0FFu);
}

struct BackgroundCase
{
    OleColor background;
    int tableEntry; // the entry equal to the background
};

class NeverTheBackground : public ::testing::TestWithParam<BackgroundCase>
{
};

TEST_P(NeverTheBackground, DrawsAgainUntilTheColourDiffers)
{
    BrushFixture f;
    f.surface.setBackColor(GetParam().background);
    const int clash = GetParam().tableEntry;
    // A second entry to land on once the clash is rejected: entry 2 when the clash is entry 1,
    // otherwise entry 1.
    const int other = clash == 1 ? 2 : 1;
    // Two draws hit the background's entry and are drawn again; the third stands.
    f.random.push({colourPick(clash), colourPick(clash), colourPick(other)});
    PickRandomColor(f.ctx);
    EXPECT_EQ(f.state.DrawColor, kRandomColours[std::size_t(other - 1)]);
    EXPECT_EQ(f.random.drawn(), 3) << "one draw per attempt";
}

INSTANTIATE_TEST_SUITE_P(TableColours, NeverTheBackground,
                         ::testing::Values(BackgroundCase{0x00FFFFFF, 8},  // white
                                           BackgroundCase{0x00000000, 9},  // black
                                           BackgroundCase{0x00C0C0FF, 10}, // light pink
                                           BackgroundCase{0x000000FF, 1})); // red
} // namespace
