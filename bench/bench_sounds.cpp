// What the tools' sounds cost the drawing.
//   tick_sounds_on_vs_off   a Spray tick (the 1 ms brush) of the drawing
//                           session with the sounds on, played by the
//                           sounds module's own player on its thread, over
//                           the same tick with the sounds switched off
// The ticks run on a clock that moves a millisecond each, as the effect
// timer's do, so the sounds come as often as they do while a child draws: a
// few times a second, each one handed to the sound thread. Where this
// machine has no sound server the player drops them there; the drawing's
// side of the work, which is what the figure measures, is the same.
#include "replay/DrawingSession.h"

#include "Ratios.h"

#ifdef QD_HAVE_SOUNDS
#include "platform/QtSounds.h"

#include <QCoreApplication>
#include <ctime>

namespace {
// The processor time this thread spends in fn: the sound thread's share is
// not the drawing's.
template <typename F> double cpuNanos(F &&fn)
{
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    };
    const double start = now();
    fn();
    return now() - start;
}

struct Spraying
{
    ClockRandom random;
    StampImages stamps;
    DrawingSession session{DrawingSession::Sheet{QSize(1920, 1080), QSize(1920, 1080), 15, 1}, random, stamps};
    std::int64_t nowNs = 0;

    Spraying(Sounds &sounds, bool on)
    {
        random.seedFromClock();
        session.sounds() = BrushSounds([this] { return nowNs; });
        session.sounds().setSounds(&sounds);
        session.sounds().setOn(on);
        session.brush(Spray, 0x0000ff, DrawingSurface::Twips);
        session.press(LeftButton, 0, 14400, 8100);
    }

    double ticks(int n)
    {
        const double ns = cpuNanos([&] {
            for (int i = 0; i < n; ++i) {
                nowNs += 1'000'000;
                session.tick();
            }
        });
        // What the sound thread was handed goes on its way between samples.
        QCoreApplication::processEvents();
        return ns;
    }
};

double onOverOff()
{
    QtSounds sounds;
    sounds.prepare([](const SoundStatus &) {});
    Spraying on(sounds, true), off(sounds, false);
    on.ticks(500);
    off.ticks(500);
    // Taken in turns, so a busy spell on the machine falls on both sides;
    // each sample spans a second and a half of drawing, six sounds.
    return ratios::median(21, [&] { return on.ticks(1500) / off.ticks(1500); });
}

const ratios::Registrar ratio("tick_sounds_on_vs_off", ratios::Goal::AtMost, 1.05, onOverOff);
} // namespace
#endif
