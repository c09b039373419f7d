#pragma once
// The program's own sounds, by name: one for each brush and stamp, and one
// each for a background colour, "Clear", undo and redo, and the closing
// screen. The names are the sounds' file names (name.wav); the generator
// that makes them at build time (assets/generator/makesounds.cpp) reads
// this same list, so a sound the program asks for is always one it was made
// with. Plain C++, for the generator's sake.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class Sound : std::uint8_t {
    None, // silent
    Pop,
    Thud,
    Whoosh,
    Swish,
    Ping,
    Hiss,
    Shimmer,
    Boing,
    Rub,
    Scratch,
    Boop,
    Twinkle,
    Heartbeat,
    Sweep,
    Splash,
    Blip,
    Fanfare,
};

inline constexpr std::size_t kSoundCount = std::size_t(Sound::Fanfare) + 1;

// By the enumeration's order; None has no file.
inline constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "",      "pop",  "thud", "whoosh", "swish", "ping",      "hiss",  "shimmer", "boing",
    "rub",   "scratch", "boop", "twinkle", "heartbeat", "sweep", "splash", "blip", "fanfare",
};

// A sound's file may hold at most this many bytes: a sound is a short cue,
// and the program carries every one of them.
inline constexpr std::size_t kMostSoundBytes = 40 * 1024;

constexpr std::string_view soundName(Sound sound)
{
    return kSoundNames[std::size_t(sound)];
}
