#pragma once
// A timer with the two settings the brushes speak in: Interval (ms) and Enabled.
// It keeps its own clock: every wake-up of the toolkit timer runs, in order,
// each interval that has come due since the last (see TickSchedule), so a
// 1 ms timer really ticks a thousand times a second.
#include "platform/TickSchedule.h"

#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class Timer
{
public:
    using Clock = std::function<std::int64_t()>; // monotonic nanoseconds

    // clock: the steady clock unless a test scripts one.
    explicit Timer(int intervalMs = 10, Clock clock = {});

    int Interval() const { return timer_.interval(); }
    bool Enabled() const { return timer_.isActive(); }

    // Re-assigning the same interval or enabling a running timer keeps its
    // countdown: the pointer re-arms on every move, and restarting each time
    // would starve a 10 ms timer under a fast stream of moves.
    void setInterval(int ms);
    void setEnabled(bool on);

    void onTick(std::function<void()> handler);

    // Runs the ticks that have come due, in order; the toolkit timer calls it
    // on every wake-up. A tick that switches the timer off ends the catch-up.
    void wake();

private:
    QTimer timer_;
    TickSchedule schedule_;
    Clock clock_;
    std::vector<std::function<void()>> handlers_;
};
