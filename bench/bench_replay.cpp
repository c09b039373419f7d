// What recording a drawing's recipe costs.
//   recipe_bytes_per_minute_1ms_spray_vs_png  the recipe of a minute of
//       Spray (the 1 ms brush) dragged about a 1920x1080 canvas, over the
//       kept PNG of the picture it drew
//   record_tick_cost_on_vs_off                Spray ticks, with the pointer
//       moving every 16 of them, with the recorder told of each, over the
//       same without it
//   animation_bytes_minute_spray_vs_png       the moving picture Save
//       Animation makes of that minute, over the kept PNG
#include "drawing/Brushes.h"
#include "codec/FastPng.h"
#include "keeping/Recipe.h"
#include "picture/Picture.h"
#include "replay/Recorder.h"
#include "replay/SaveAnimation.h"
#include "replay/WebpAnimation.h"

#include "Ratios.h"

#include <QImage>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr QSize kCanvas{1920, 1080};
constexpr int kTicksPerMove = 16; // a pointer reports about 60 times a second

struct Spraying
{
    Picture picture{kCanvas, kCanvas, 15.0};
    DrawingState state;
    Timer timer{1};
    ClockRandom random;
    StampImages stamps;
    BrushContext ctx{picture.surface(), state, timer, random, stamps};
    std::int64_t nowMs = 0;
    Recorder recorder{picture, state, random, [this] { return nowMs; }};
    int moves = 0;

    Spraying()
    {
        random.seed(20261214);
        picture.surface().setScaleMode(DrawingSurface::Twips);
        state.DrawMode = Spray;
        state.DrawSize = 250;
        recorder.start();
    }

    // Where the pointer is after n moves: slow loops over the canvas, as a
    // child colours in.
    QPointF at(int n) const
    {
        const double t = n / 60.0;
        const double w = kCanvas.width() * 15.0, h = kCanvas.height() * 15.0;
        return {w * (0.5 + 0.4 * std::sin(t * 0.7) * std::cos(t * 0.13)), h * (0.5 + 0.4 * std::sin(t * 1.1))};
    }

    void press(bool record)
    {
        const QPointF p = at(0);
        picture.beginStep(nullptr);
        if (record)
            recorder.press(LeftButton, float(p.x()), float(p.y()));
        MouseDown(ctx, LeftButton, 0, float(p.x()), float(p.y()));
    }

    // One pointer move and the ticks that follow it.
    void stretch(bool record)
    {
        const QPointF p = at(++moves);
        if (record)
            recorder.move(LeftButton, float(p.x()), float(p.y()));
        MouseMove(ctx, LeftButton, 0, float(p.x()), float(p.y()));
        for (int i = 0; i < kTicksPerMove; ++i) {
            ++nowMs;
            if (record)
                recorder.tick();
            CircleTimer_Timer(ctx);
        }
    }
};

// A minute of Spray with its recipe and the kept PNG of what it drew,
// sprayed once for both figures that read it.
struct SprayedMinute
{
    QByteArray recipe;
    QByteArray png;
    int moves = 0;
    StampImages stamps;
};

const SprayedMinute &sprayedMinute()
{
    static const SprayedMinute minute = [] {
        Spraying s;
        s.press(true);
        while (s.nowMs < 60'000)
            s.stretch(true);
        return SprayedMinute{recipe::serialise(s.recorder.recipeOf(s.picture.history().sheet())),
                             fastpng::encode(s.picture.snapshot()), s.moves, s.stamps};
    }();
    return minute;
}

const ratios::Registrar recipeSize("recipe_bytes_per_minute_1ms_spray_vs_png", ratios::Goal::AtMost, 0.5, [] {
    const SprayedMinute &s = sprayedMinute();
    std::printf("a minute of 1 ms Spray: recipe %lld bytes (%d moves, 60000 ticks), kept PNG %lld bytes\n",
                static_cast<long long>(s.recipe.size()), s.moves, static_cast<long long>(s.png.size()));
    return double(s.recipe.size()) / double(s.png.size());
});

const ratios::Registrar animationSize("animation_bytes_minute_spray_vs_png", ratios::Goal::AtMost, 10.0, [] {
    const SprayedMinute &s = sprayedMinute();
    WebpAnimation writer;
    animation::Plan plan;
    QString why;
    QByteArray movie;
    const double ms =
        ratios::nanos([&] { movie = animation::make(s.recipe, s.stamps, writer, {}, &why, &plan); }) / 1e6;
    std::printf("its moving picture: %d frames of %dx%d, %lld bytes, made in %.1f s%s%s\n", plan.frames,
                plan.size.width(), plan.size.height(), static_cast<long long>(movie.size()), ms / 1000,
                why.isEmpty() ? "" : ": ", qPrintable(why));
    return movie.isEmpty() ? 1e9 : double(movie.size()) / double(s.png.size());
});

const ratios::Registrar tickCost("record_tick_cost_on_vs_off", ratios::Goal::AtMost, 1.05, [] {
    Spraying on, off;
    on.press(true);
    off.press(false);
    // Taken in turns, so that a busy moment of the machine falls on both.
    std::vector<double> ratio;
    for (int round = 0; round < 15; ++round) {
        const double a = ratios::nanos([&] {
            for (int i = 0; i < 60; ++i)
                on.stretch(true);
        });
        const double b = ratios::nanos([&] {
            for (int i = 0; i < 60; ++i)
                off.stretch(false);
        });
        ratio.push_back(a / b);
    }
    std::nth_element(ratio.begin(), ratio.begin() + long(ratio.size() / 2), ratio.end());
    return ratio[ratio.size() / 2];
});

} // namespace
