#pragma once
// A timer with the two settings the brushes speak in: Interval (ms) and Enabled.
#include <QTimer>
#include <functional>

class Timer
{
public:
    explicit Timer(int intervalMs = 10);

    int Interval() const { return timer_.interval(); }
    bool Enabled() const { return timer_.isActive(); }

    // Re-assigning the same interval or enabling a running timer keeps its
    // countdown: the pointer re-arms on every move, and restarting each time
    // would starve a 10 ms timer under a fast stream of moves.
    void setInterval(int ms);
    void setEnabled(bool on);

    void onTick(std::function<void()> handler);

private:
    QTimer timer_;
};
