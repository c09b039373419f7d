/*
 * Decides when brush and interface sounds play. A press or a direct play sounds at full loudness
 * and restarts the gap, and a timer tick plays softly only once kTickGapNs has passed since the
 * last sound began. Every path gives up when switched off or when no Sounds is attached. The clock
 * is injected and otherwise reads the steady clock in nanoseconds.
 */
#include "drawing/BrushSounds.h"

#include "drawing/BrushCatalogue.h"
#include "platform/Sounds.h"

#include <chrono>

namespace {
// 1'000'000'000 / 4 gives 250'000'000 ns, a quarter of a second.
constexpr std::int64_t kTickGapNs = 1'000'000'000 / BrushSounds::kTickSoundsPerSecond;

Sound soundOf(std::int16_t drawMode)
{
    const Brush *brush = brushOfMode(drawMode);
    return brush ? brush->sound : Sound::None;
}
} // namespace

BrushSounds::BrushSounds(Clock clock)
    : clock_(std::move(clock))
{
    if (!clock_)
        clock_ = [] {
            return std::int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
        };
}

void BrushSounds::pressed(std::int16_t drawMode)
{
    const Sound sound = soundOf(drawMode);
    if (!playing() || sound == Sound::None)
        return;
    lastNs_ = clock_();
    sounds_->play(sound, Sounds::Loudness::Full);
}

void BrushSounds::ticked(std::int16_t drawMode)
{
    if (!playing())
        return;
    const std::int64_t now = clock_();
    // With the last sound at 0 ns, a tick at 100 ms stays silent and one at 300 ms plays; only a
    // played sound moves lastNs_.
    if (now - lastNs_ < kTickGapNs)
        return;
    const Sound sound = soundOf(drawMode);
    if (sound == Sound::None)
        return;
    lastNs_ = now;
    sounds_->play(sound, Sounds::Loudness::Soft);
}

void BrushSounds::play(Sound sound)
{
    if (!playing() || sound == Sound::None)
        return;
    lastNs_ = clock_();
    sounds_->play(sound, Sounds::Loudness::Full);
}
