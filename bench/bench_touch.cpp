// What fingers cost the effect timer's tick.
//   touch_tick_10_vs_1_fingers       a tick of Spray (the 1 ms brush) with ten
//       fingers down over the same with one: each finger is its own brush, so
//       about ten; fingers spread over the canvas touch more memory than one,
//       and a busy machine widens that, so the goal allows twice linear
//   touch_tick_10_fingers_vs_budget  a tick with ten fingers down over the
//       millisecond the 1 ms brush has before the next tick is due: under
//       one, the timer keeps its pace
// Both go through the drawing session, as the canvas's touches do.
#include "replay/DrawingSession.h"

#include "Ratios.h"

#include <QImage>
#include <algorithm>
#include <vector>

namespace {

constexpr QSize kCanvas{1920, 1080};
constexpr int kTicks = 2000;

struct Fingers
{
    ClockRandom random;
    StampImages stamps;
    DrawingSession session{DrawingSession::Sheet{kCanvas, kCanvas, 15.0, 1.0}, random, stamps};

    explicit Fingers(int count)
    {
        random.seed(20261215);
        session.picture().surface().setScaleMode(DrawingSurface::Pixels);
        session.brush(Spray, 0, DrawingSurface::Pixels);
        session.size(250);
        for (int i = 0; i < count; ++i)
            session.touch(ContactPhase::Press, i, float(100 + 170 * i), float(200 + 60 * (i % 3)));
        // The ticks come from here, not from the clock.
        session.timer().setEnabled(false);
    }

    double ticksNanos()
    {
        return ratios::nanos([this] {
            for (int i = 0; i < kTicks; ++i)
                session.tick();
        });
    }
};

double medianTick(int fingers)
{
    Fingers f(fingers);
    f.ticksNanos(); // warm up: the canvas's first touch of each tile
    std::vector<double> runs;
    for (int r = 0; r < 7; ++r)
        runs.push_back(f.ticksNanos() / kTicks);
    std::nth_element(runs.begin(), runs.begin() + 3, runs.end());
    return runs[3];
}

const ratios::Registrar tenVsOne("touch_tick_10_vs_1_fingers", ratios::Goal::AtMost, 20.0,
                                 [] { return medianTick(10) / medianTick(1); });

const ratios::Registrar budget("touch_tick_10_fingers_vs_budget", ratios::Goal::AtMost, 1.0,
                               [] { return medianTick(10) / 1e6; });

} // namespace
