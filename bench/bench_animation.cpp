// What Save Animation costs for a long drawing.
//   animation_seconds_10min_drawing_vs_drawing_minutes  seconds the moving
//       picture of ten minutes of drawing takes to make, over the minutes
//       drawn: at most one second for each minute
//   animation_bytes_10min_vs_png  that moving picture's bytes over the kept
//       PNG of the finished drawing
// The drawing: a minute with each of ten brushes in turn, dragged in slow
// loops about a 1920x1080 canvas, the effect timer ticking at each brush's
// own pace, everything recorded as the program records it.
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

namespace {

constexpr QSize kCanvas{1920, 1080};
constexpr int kMoveMs = 16; // a pointer reports about 60 times a second
constexpr int kMinutes = 10;

struct LongDrawing
{
    Picture picture{kCanvas, kCanvas, 15.0};
    DrawingState state;
    Timer timer{10};
    ClockRandom random;
    StampImages stamps;
    BrushContext ctx{picture.surface(), state, timer, random, stamps};
    std::int64_t nowMs = 0;
    Recorder recorder{picture, state, random, [this] { return nowMs; }};
    int moves = 0;

    LongDrawing()
    {
        for (std::size_t i = 0; i < 3; ++i) {
            stamps.picture[i] = QImage(26, 25, QImage::Format_RGB32);
            stamps.picture[i].fill(QColor::fromHsv(int(i) * 100, 200, 230));
            stamps.mask[i] = QImage(26, 25, QImage::Format_RGB32);
            stamps.mask[i].fill(Qt::black);
        }
        random.seed(20261215);
        picture.surface().setScaleMode(DrawingSurface::Twips);
        recorder.start();
    }

    QPointF at(int n, int minute) const
    {
        const double t = n / 60.0 + minute * 1.7;
        const double w = kCanvas.width() * 15.0, h = kCanvas.height() * 15.0;
        return {w * (0.5 + 0.42 * std::sin(t * 0.7) * std::cos(t * 0.13)), h * (0.5 + 0.42 * std::sin(t * 1.1))};
    }

    void minuteOf(std::int16_t mode, std::int32_t size, int minute)
    {
        state.DrawMode = mode;
        // Stamps are placed in pixels, the other brushes in twips, as the
        // panel sets them.
        picture.surface().setScaleMode(mode >= Stamp0 && mode <= Stamp2 ? DrawingSurface::Pixels
                                                                          : DrawingSurface::Twips);
        recorder.brushChosen();
        state.DrawSize = size;
        recorder.sizeChosen();
        const std::int64_t end = nowMs + 60'000;
        QPointF p = at(moves, minute);
        picture.beginStep(nullptr);
        recorder.press(LeftButton, float(p.x()), float(p.y()));
        MouseDown(ctx, LeftButton, 0, float(p.x()), float(p.y()));
        std::int64_t sinceTick = 0;
        while (nowMs < end) {
            p = at(++moves, minute);
            recorder.move(LeftButton, float(p.x()), float(p.y()));
            MouseMove(ctx, LeftButton, 0, float(p.x()), float(p.y()));
            for (int ms = 0; ms < kMoveMs; ++ms) {
                ++nowMs;
                if (timer.Enabled() && ++sinceTick >= timer.Interval()) {
                    sinceTick = 0;
                    recorder.tick();
                    CircleTimer_Timer(ctx);
                }
            }
        }
        timer.setEnabled(false);
    }
};

struct TenMinutes
{
    QByteArray recipe;
    QByteArray png;
    StampImages stamps;
};

const TenMinutes &tenMinutes()
{
    static const TenMinutes drawn = [] {
        LongDrawing d;
        const std::pair<std::int16_t, std::int32_t> brushes[kMinutes] = {
            {Spray, 400},      {Bubbles, 150}, {Pen, 120},       {RainbowRings, 600}, {Blocks, 200},
            {ThickBurst, 250}, {Triangles, 300}, {Hoops, 300},   {Stamp1, 250},       {ThinBurst, 500}};
        for (int m = 0; m < kMinutes; ++m)
            d.minuteOf(brushes[m].first, brushes[m].second, m);
        return TenMinutes{recipe::serialise(d.recorder.recipeOf(d.picture.history().sheet())),
                          fastpng::encode(d.picture.snapshot()), d.stamps};
    }();
    return drawn;
}

// Takes the frames and stores nothing: what the replay alone costs.
struct NoWriter final : AnimationWriter
{
    bool begin(QSize, QString *) override { return true; }
    bool addFrame(const QImage &, int, QString *) override { return true; }
    QByteArray finish(int, QString *) override { return QByteArray(1, 'x'); }
};

struct Made
{
    double seconds = 0;
    qsizetype bytes = 0;
};

const Made &made()
{
    static const Made result = [] {
        const TenMinutes &d = tenMinutes();
        WebpAnimation writer;
        animation::Plan plan;
        QString why;
        QByteArray movie;
        const double ns = ratios::nanos([&] { movie = animation::make(d.recipe, d.stamps, writer, {}, &why, &plan); });
        NoWriter none;
        const double replayNs = ratios::nanos([&] { animation::make(d.recipe, d.stamps, none, {}, nullptr); });
        std::printf("ten minutes of drawing: recipe %lld bytes, kept PNG %lld bytes; its moving picture: %d frames of "
                    "%dx%d, %lld bytes, made in %.2f s (the replay alone %.2f s)%s%s\n",
                    static_cast<long long>(d.recipe.size()), static_cast<long long>(d.png.size()), plan.frames,
                    plan.size.width(), plan.size.height(), static_cast<long long>(movie.size()), ns / 1e9,
                    replayNs / 1e9, why.isEmpty() ? "" : ": ", qPrintable(why));
        return Made{movie.isEmpty() ? 1e9 : ns / 1e9, movie.isEmpty() ? qsizetype(1) << 40 : movie.size()};
    }();
    return result;
}

const ratios::Registrar animationSeconds("animation_seconds_10min_drawing_vs_drawing_minutes", ratios::Goal::AtMost,
                                         1.0, [] { return made().seconds / kMinutes; });
const ratios::Registrar animationBytes("animation_bytes_10min_vs_png", ratios::Goal::AtMost, 3.0,
                                       [] { return double(made().bytes) / double(tenMinutes().png.size()); });

} // namespace
