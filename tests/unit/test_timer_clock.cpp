// The effect timer's own clock, driven by a scripted clock: late wake-ups
// still give every interval, in order, a stall gives a bounded handful, and
// switching off or changing the interval is honoured at once.
#include "platform/TickSchedule.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
constexpr std::int64_t kMs = 1'000'000;

struct WakeCase
{
    int intervalMs;
    std::int64_t wakeEveryNs; // how late the toolkit timer wakes
};

class LateWakeUps : public ::testing::TestWithParam<WakeCase>
{
};

TEST_P(LateWakeUps, KeepTheNominalRateWithoutRunningAhead)
{
    const WakeCase c = GetParam();
    TickSchedule s;
    s.start(0, c.intervalMs);
    const std::int64_t interval = c.intervalMs * kMs;
    long total = 0;
    int most = 0;
    for (std::int64_t now = c.wakeEveryNs; now <= 2000 * kMs; now += c.wakeEveryNs) {
        const int n = s.due(now);
        total += n;
        most = std::max(most, n);
        // Never a tick for an interval that has not (nearly) come.
        EXPECT_LE(total, (now + interval / 8) / interval) << "at " << now;
        // Every interval that has come by the wake-up has had its tick.
        EXPECT_GE(total, now / interval) << "at " << now;
    }
    EXPECT_LE(total, 2000 / c.intervalMs);
    EXPECT_LE(most, int((c.wakeEveryNs + interval - 1) / interval) + 1);
}

INSTANTIATE_TEST_SUITE_P(Intervals, LateWakeUps,
                         ::testing::Values(WakeCase{1, 1'100'000}, WakeCase{1, 1'900'000}, WakeCase{1, 3'000'000},
                                           WakeCase{1, 400'000}, WakeCase{10, 10'400'000}, WakeCase{10, 10 * kMs},
                                           WakeCase{30, 31 * kMs}, WakeCase{30, 7 * kMs}));

TEST(TickSchedule, AStallGivesABoundedCatchUpAndThenStartsAfresh)
{
    TickSchedule s;
    s.start(0, 1);
    EXPECT_EQ(s.due(500 * kMs), TickSchedule::kMaxCatchUp);
    EXPECT_EQ(s.due(500 * kMs + kMs / 2), 0) << "the rest of the backlog is dropped";
    EXPECT_EQ(s.due(501 * kMs), 1);
    EXPECT_EQ(s.due(502 * kMs), 1);
}

TEST(TickSchedule, AWakeUpAHairEarlyCountsItsIntervalButNotTheNext)
{
    TickSchedule s;
    s.start(5 * kMs, 10);
    EXPECT_EQ(s.due(5 * kMs), 0);
    EXPECT_EQ(s.due(13 * kMs), 0) << "two milliseconds early is too early";
    EXPECT_EQ(s.due(14'900'000), 1);
    EXPECT_EQ(s.due(15 * kMs), 0);
    EXPECT_EQ(s.due(25 * kMs), 1);
    EXPECT_EQ(s.nextDue(), 35 * kMs) << "the early wake-up did not shift the schedule";
}

class ScriptedClockTimer : public ::testing::Test
{
protected:
    std::int64_t now = 0;
    Timer timer{1, [this] { return now; }};
    int ticks = 0;
    std::function<void()> duringTick;

    void SetUp() override
    {
        timer.onTick([this] {
            ++ticks;
            if (duringTick)
                duringTick();
        });
    }
};

TEST_F(ScriptedClockTimer, AWakeUpRunsEveryIntervalThatCameDue)
{
    timer.setEnabled(true);
    now = 3 * kMs + 50'000;
    timer.wake();
    EXPECT_EQ(ticks, 3);
    now += kMs / 2;
    timer.wake();
    EXPECT_EQ(ticks, 3);
}

TEST_F(ScriptedClockTimer, ATickThatSwitchesTheTimerOffEndsTheCatchUp)
{
    timer.setEnabled(true);
    duringTick = [this] {
        if (ticks == 2)
            timer.setEnabled(false);
    };
    now = 6 * kMs;
    timer.wake();
    EXPECT_EQ(ticks, 2);
    now = 20 * kMs;
    timer.wake();
    EXPECT_EQ(ticks, 2) << "a switched-off timer runs nothing";
}

TEST_F(ScriptedClockTimer, ReArmingKeepsTheCountdownAndANewIntervalRestartsIt)
{
    timer.setEnabled(true);
    now = 700'000;
    timer.setInterval(1); // the same interval, as every drag move assigns it
    timer.setEnabled(true);
    now = kMs;
    timer.wake();
    EXPECT_EQ(ticks, 1) << "re-arming did not push the tick back";

    now = 5 * kMs;
    timer.setInterval(10);
    EXPECT_EQ(timer.Interval(), 10);
    now = 13 * kMs;
    timer.wake();
    EXPECT_EQ(ticks, 1);
    now = 15 * kMs;
    timer.wake();
    EXPECT_EQ(ticks, 2);

    // Switched off and on again: the first tick is one interval after the switch.
    timer.setEnabled(false);
    now = 100 * kMs;
    timer.setEnabled(true);
    now = 105 * kMs;
    timer.wake();
    EXPECT_EQ(ticks, 2);
    now = 110 * kMs;
    timer.wake();
    EXPECT_EQ(ticks, 3);
}

} // namespace
