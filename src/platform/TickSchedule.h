#pragma once
// The effect timer's own clock. A toolkit timer wakes a little late each time
// (a 1 ms timer wakes about 900 times a second), so the timer keeps its own
// schedule of when each interval falls due and, on every wake-up, runs all the
// intervals that have come due since the last one, in order. A stall (a modal
// dialog, a busy machine) costs at most kMaxCatchUp ticks at once; the rest of
// the backlog is dropped and the schedule starts afresh from that moment.
#include <algorithm>
#include <cstdint>

class TickSchedule
{
public:
    static constexpr int kMaxCatchUp = 8;

    // Starts counting intervals from nowNs; the first falls due one interval later.
    void start(std::int64_t nowNs, int intervalMs)
    {
        interval_ = std::int64_t(std::max(intervalMs, 1)) * 1'000'000;
        next_ = nowNs + interval_;
    }

    // How many intervals have fallen due by nowNs (at most kMaxCatchUp); the
    // schedule moves past them. A wake-up a hair early (under an eighth of an
    // interval) still counts the interval it was meant for: the schedule, not
    // the wake-up, keeps the rate.
    int due(std::int64_t nowNs)
    {
        const std::int64_t slack = interval_ / 8;
        int n = 0;
        while (next_ <= nowNs + slack && n < kMaxCatchUp) {
            next_ += interval_;
            ++n;
        }
        if (next_ <= nowNs + slack) // still behind after the most a wake-up may run
            next_ = nowNs + interval_;
        return n;
    }

    std::int64_t nextDue() const { return next_; }
    std::int64_t intervalNs() const { return interval_; }

private:
    std::int64_t interval_ = 10'000'000;
    std::int64_t next_ = 0;
};
