#include "platform/Timer.h"

#include <chrono>

Timer::Timer(int intervalMs, Clock clock)
    : clock_(std::move(clock))
{
    if (!clock_)
        clock_ = [] {
            return std::int64_t(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                    .count());
        };
    // The toolkit timer only wakes us up, as close to each interval as it can;
    // the schedule decides how many ticks are due.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void Timer::setInterval(int ms)
{
    if (ms == timer_.interval())
        return;
    timer_.setInterval(ms); // restarts a running timer
    if (timer_.isActive())
        schedule_.start(clock_(), ms);
}

void Timer::setEnabled(bool on)
{
    if (on && !timer_.isActive()) {
        schedule_.start(clock_(), timer_.interval());
        timer_.start();
    } else if (!on && timer_.isActive()) {
        timer_.stop();
    }
}

void Timer::onTick(std::function<void()> handler)
{
    handlers_.push_back(std::move(handler));
}

void Timer::wake()
{
    if (!timer_.isActive())
        return;
    const int due = schedule_.due(clock_());
    for (int i = 0; i < due && timer_.isActive(); ++i)
        for (const auto &handler : handlers_)
            handler();
}
