#include "platform/Timer.h"

Timer::Timer(int intervalMs)
{
    // 1 ms and 10 ms intervals must really be kept, not rounded to a coarse tick.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
}

void Timer::setInterval(int ms)
{
    if (ms != timer_.interval())
        timer_.setInterval(ms);
}

void Timer::setEnabled(bool on)
{
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on && timer_.isActive())
        timer_.stop();
}

void Timer::onTick(std::function<void()> handler)
{
    QObject::connect(&timer_, &QTimer::timeout, std::move(handler));
}
