#pragma once
// When the picture kept for this run is written: a couple of seconds after
// the last change, so a drawing child is not interrupted by every stroke, but
// never later than a few seconds after the first change not yet kept, so a
// child who keeps drawing without a pause still loses at most that much.
// Times are milliseconds on any steady clock; the caller supplies them, which
// lets tests run the schedule on a scripted clock.
#include <QtGlobal>
#include <algorithm>
#include <optional>

class KeepSchedule
{
public:
    static constexpr qint64 kQuietMs = 2000;   // after the last change
    static constexpr qint64 kLongestMs = 5000; // after the first unkept change

    void changed(qint64 now)
    {
        if (!pending_)
            firstUnkept_ = now;
        pending_ = true;
        lastChange_ = now;
    }
    bool pending() const { return pending_; }
    // When the next write is due, if anything waits to be kept.
    std::optional<qint64> dueAt() const
    {
        if (!pending_)
            return std::nullopt;
        return std::min(lastChange_ + kQuietMs, firstUnkept_ + kLongestMs);
    }
    bool due(qint64 now) const
    {
        const std::optional<qint64> at = dueAt();
        return at && now >= *at;
    }
    // The picture as it stood at this moment has been handed to be written.
    void taken() { pending_ = false; }

private:
    // Plain values and a flag rather than an optional: the compiler cannot
    // see through the optional's check and warns of a value never read.
    bool pending_ = false;
    qint64 firstUnkept_ = 0;
    qint64 lastChange_ = 0;
};
