// The effect timer in a running event loop, as the program runs it: how many
// ticks per second each interval really delivers, and how many repaints of
// the canvas widget those ticks cost, and of how much of it.
//
// Counters:
//   ticks_per_s      ticks actually delivered per second
//   of_nominal       ticks_per_s / (1000 / interval): 1.0 means every interval is kept;
//                    BM_BareTimer gives the same for an empty QTimer, as a baseline
//   repaints_per_s   paint events the canvas widget received per second
//   ticks_per_paint  ticks folded into one repaint
//   painted_share    the painted area of an average repaint, as a share of the canvas
#include "drawing/Brushes.h"
#include "widgets/CanvasWidget.h"
#include "picture/DrawingSurface.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events of the canvas and the area they cover.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    double paintedPixels = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                paintedPixels += double(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

struct LiveCanvas
{
    static constexpr QSize kSize{1280, 800};
    DrawingSurface surface{kSize, kSize, 15.0};
    DrawingState state;
    Timer timer{10};
    ClockRandom random;
    StampImages stamps;
    BrushContext ctx{surface, state, timer, random, stamps};
    CanvasWidget widget{surface};
    PaintCounter counter;
    int ticks = 0;

    LiveCanvas(std::int16_t mode, std::int32_t size)
    {
        random.seedFromClock();
        for (std::size_t i = 0; i < 3; ++i) {
            stamps.picture[i] = QImage(26, 25, QImage::Format_RGB32);
            stamps.picture[i].fill(Qt::yellow);
            stamps.mask[i] = QImage(26, 25, QImage::Format_RGB32);
            stamps.mask[i].fill(Qt::black);
        }
        const bool stamp = mode >= Stamp0 && mode <= Stamp2;
        surface.setScaleMode(stamp ? DrawingSurface::Pixels : DrawingSurface::Twips);
        state.DrawMode = mode;
        state.DrawSize = size;
        state.LastX = surface.ScaleWidth() / 2;
        state.LastY = surface.ScaleHeight() / 2;
        widget.resize(kSize);
        widget.installEventFilter(&counter);
        widget.show();
        settle();
        timer.onTick([this] {
            ++ticks;
            CircleTimer_Timer(ctx);
        });
    }

    // Lets the first show and any pending repaint pass before counting.
    void settle()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        counter.paints = 0;
        counter.paintedPixels = 0;
    }

    // Runs the event loop for `ms` with the timer armed as a drag arms it.
    double run(int intervalMs, int ms)
    {
        ticks = 0;
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        timer.setInterval(intervalMs);
        timer.setEnabled(true);
        loop.exec();
        timer.setEnabled(false);
        return clock.nsecsElapsed() / 1e9;
    }
};

// Args: interval in ms, DrawMode, DrawSize.
void BM_LiveTicks(benchmark::State &bs)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        bs.SkipWithError("needs a QApplication for the canvas widget");
        return;
    }
    const int interval = int(bs.range(0));
    LiveCanvas live(std::int16_t(bs.range(1)), std::int32_t(bs.range(2)));
    double seconds = 0;
    long ticks = 0, paints = 0;
    double painted = 0;
    for (auto _ : bs) {
        live.counter.paints = 0;
        live.counter.paintedPixels = 0;
        seconds += live.run(interval, 1000);
        QCoreApplication::processEvents(); // the last repaint
        ticks += live.ticks;
        paints += live.counter.paints;
        painted += live.counter.paintedPixels;
    }
    const double canvasPixels = double(LiveCanvas::kSize.width()) * LiveCanvas::kSize.height();
    bs.counters["ticks_per_s"] = ticks / seconds;
    bs.counters["of_nominal"] = (ticks / seconds) / (1000.0 / interval);
    bs.counters["repaints_per_s"] = paints / seconds;
    bs.counters["ticks_per_paint"] = paints ? double(ticks) / paints : 0;
    bs.counters["painted_share"] = paints ? painted / paints / canvasPixels : 0;
}

// Many ticks with no chance to paint in between, as when ticks outrun the
// screen: how many repaints they cost once the loop runs again. Arg: ticks.
void BM_TicksBetweenFrames(benchmark::State &bs)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        bs.SkipWithError("needs a QApplication for the canvas widget");
        return;
    }
    LiveCanvas live(Spray, 250);
    long paints = 0;
    double painted = 0;
    for (auto _ : bs) {
        live.counter.paints = 0;
        live.counter.paintedPixels = 0;
        for (int i = 0; i < bs.range(0); ++i)
            CircleTimer_Timer(live.ctx);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        paints += live.counter.paints;
        painted += live.counter.paintedPixels;
    }
    const double canvasPixels = double(LiveCanvas::kSize.width()) * LiveCanvas::kSize.height();
    bs.counters["repaints"] = double(paints) / double(bs.iterations());
    bs.counters["painted_share"] = paints ? painted / paints / canvasPixels : 0;
}

// Baseline for of_nominal: a bare QTimer with an empty slot, precise or
// coarse, in the same loop. Args: interval in ms, 1 for precise.
void BM_BareTimer(benchmark::State &bs)
{
    const int interval = int(bs.range(0));
    QTimer timer;
    timer.setTimerType(bs.range(1) ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer.setInterval(interval);
    long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    double seconds = 0;
    for (auto _ : bs) {
        QEventLoop loop;
        QTimer::singleShot(1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        timer.start();
        loop.exec();
        timer.stop();
        seconds += clock.nsecsElapsed() / 1e9;
    }
    bs.counters["ticks_per_s"] = ticks / seconds;
    bs.counters["of_nominal"] = (ticks / seconds) / (1000.0 / interval);
}

} // namespace

BENCHMARK(BM_BareTimer)
    ->ArgNames({"interval_ms", "precise"})
    ->ArgsProduct({{1, 10, 30}, {1, 0}})
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveTicks)
    ->ArgNames({"interval_ms", "mode", "size"})
    ->Args({1, ThinBurst, 250})
    ->Args({1, Spray, 250})
    ->Args({10, Bubbles, 250})
    ->Args({10, Hoops, 2000})
    ->Args({30, Stamp1, 250})
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TicksBetweenFrames)->Arg(16)->Arg(100)->Unit(benchmark::kMicrosecond);
