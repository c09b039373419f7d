#pragma once
// Plays the program's own short sounds (see SoundNames.h) through the
// desktop's sound server. Finding the sound device, and loading the sounds,
// happen in the background once asked for; until then, and wherever there
// is nothing to play on, nothing is heard. Playing never waits: the sound
// work is on a thread of its own, and a call from the window's thread only
// hands it over.
#include "platform/SoundNames.h"

#include <functional>

struct SoundStatus
{
    enum class Kind
    {
        Ready,
        // The program was installed without its sounds.
        NoModule,
        // There is no sound server or sound device to play on.
        NoSound,
    };
    Kind kind = Kind::NoModule;

    bool ready() const { return kind == Kind::Ready; }
};

class Sounds
{
public:
    // Full for a press or a button; Soft for the ticks of an animated brush,
    // which also never cut another sound short.
    enum class Loudness
    {
        Full,
        Soft,
    };

    virtual ~Sounds() = default;

    // Starts looking for a sound device and loading the sounds. `told` is
    // called on the caller's thread with what was found, and again should
    // the device go away later. Only the first call looks.
    virtual void prepare(std::function<void(const SoundStatus &)> told) = 0;
    // Plays `sound`: one at a time, so sounds never pile up into noise. A
    // full sound cuts short whatever still plays; a soft one is left out
    // while anything plays. Nothing happens before the sounds are ready.
    virtual void play(Sound sound, Loudness loudness) = 0;
    // Lowers the sounds for the next `ms` milliseconds from now, as while a
    // name is spoken; 0 brings them back at once.
    virtual void duck(int ms) = 0;
};
