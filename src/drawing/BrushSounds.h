#pragma once
// When the drawing makes a sound: a brush's own sound on a press, softly
// again while it animates, and the panel's and the Edit menu's sounds. The
// effect timer ticks up to a thousand times a second; its sounds come at
// most kTickSoundsPerSecond times a second, and a tick that plays nothing
// costs a clock reading. Switched off, or with no sounds attached (a
// replay's drawing), nothing plays.
#include "platform/SoundNames.h"

#include <cstdint>
#include <functional>
#include <limits>

class Sounds;

class BrushSounds
{
public:
    static constexpr int kTickSoundsPerSecond = 4;
    using Clock = std::function<std::int64_t()>; // monotonic nanoseconds

    // clock: the steady clock unless a test scripts one.
    explicit BrushSounds(Clock clock = {});

    // What plays the sounds; null: nothing does.
    void setSounds(Sounds *sounds) { sounds_ = sounds; }
    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }

    // A left press with the brush of `drawMode`.
    void pressed(std::int16_t drawMode);
    // A tick of the effect timer drawing with it.
    void ticked(std::int16_t drawMode);
    // A button's or a menu's own sound, at once.
    void play(Sound sound);

private:
    bool playing() const { return on_ && sounds_; }

    Sounds *sounds_ = nullptr;
    bool on_ = true;
    Clock clock_;
    // When the last sound began; a tick's sound waits its turn after it.
    std::int64_t lastNs_ = std::numeric_limits<std::int64_t>::min() / 2;
};
