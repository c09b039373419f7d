// What undo costs, and what recording the history adds to drawing.
//   undo_full_4k_vs_fill          undo of a step that changed every pixel of a
//                                 3840x2160 canvas, over one QImage::fill of it
//   spray_tick_history_on_vs_off  a Spray tick (the 1 ms brush) with the
//                                 history recording, over the same tick without
// BM_UndoRedoClear4k times undo and redo of "Clear" over a picture: every tile
// changes between a picture and a colour, so kept pixels are given up and
// taken anew each way.
#include "drawing/Brushes.h"
#include "picture/DrawingSurface.h"
#include "picture/History.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include "BrushCanvas.h"
#include "Ratios.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

namespace {
constexpr QSize k4k{3840, 2160};

// The processor time this thread spends in fn: on a machine shared with other
// work, time spent waiting for a core would blur a ratio of two short runs.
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

QImage noise(QSize size, quint32 seed)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(seed);
    for (int y = 0; y < img.height(); ++y)
        gen.fillRange(reinterpret_cast<quint32 *>(img.scanLine(y)), img.width());
    return img;
}

// A 4K canvas holding one noisy picture, then a step that turns every pixel
// into another: the most an undo can have to put back.
struct FullCanvasStep
{
    DrawingSurface surface{k4k, k4k, 15.0};
    History history{surface};

    FullCanvasStep()
    {
        history.beginStep();
        surface.setBackColor(0); // black, so OR lays the noise down as it is
        surface.BitBlt(0, 0, k4k.width(), k4k.height(), noise(k4k, 1), DrawingSurface::RasterOp::Or);
        history.beginStep();
        surface.BitBlt(0, 0, k4k.width(), k4k.height(), noise(k4k, 2), DrawingSurface::RasterOp::And);
        history.beginStep();
    }
};

double undoOverFill()
{
    FullCanvasStep f;
    QImage plain(k4k, QImage::Format_RGB32);
    plain.fill(0); // touch the memory once before timing
    // Each sample times both side by side.
    return ratios::median(21, [&] {
        const double fill = cpuNanos([&] { plain.fill(0xFF123456u); });
        const double undo = cpuNanos([&] { f.history.undo(); });
        f.history.redo();
        return undo / fill;
    });
}

struct SprayCanvas : BrushCanvas
{
    std::unique_ptr<History> history;

    explicit SprayCanvas(bool recording)
        : BrushCanvas(Spray, 250)
    {
        if (recording) {
            history = std::make_unique<History>(surface);
            history->beginStep(); // as a press would
        }
    }

    double ticks(int n)
    {
        return cpuNanos([&] {
            for (int i = 0; i < n; ++i)
                CircleTimer_Timer(ctx);
        });
    }
};

double sprayOnOverOff()
{
    SprayCanvas on(true), off(false);
    on.ticks(200);
    off.ticks(200);
    // Taken in turns, so a busy spell on the machine falls on both sides.
    return ratios::median(21, [&] { return on.ticks(300) / off.ticks(300); });
}

void BM_UndoFull4k(benchmark::State &bs)
{
    FullCanvasStep f;
    for (auto _ : bs) {
        f.history.undo();
        bs.PauseTiming();
        f.history.redo();
        bs.ResumeTiming();
    }
}

void BM_UndoRedoClear4k(benchmark::State &bs)
{
    DrawingSurface surface{k4k, k4k, 15.0};
    History history{surface};
    surface.setBackColor(0);
    surface.BitBlt(0, 0, k4k.width(), k4k.height(), noise(k4k, 1), DrawingSurface::RasterOp::Or);
    history.beginStep();
    surface.Cls();
    history.beginStep();
    for (auto _ : bs) {
        history.undo();
        history.redo();
    }
}

void BM_SprayTick(benchmark::State &bs)
{
    SprayCanvas c(bs.range(0) != 0);
    for (auto _ : bs)
        CircleTimer_Timer(c.ctx);
}

const ratios::Registrar undoRatio("undo_full_4k_vs_fill", ratios::Goal::AtMost, 10.0, undoOverFill);
const ratios::Registrar sprayRatio("spray_tick_history_on_vs_off", ratios::Goal::AtMost, 1.2, sprayOnOverOff);
} // namespace

BENCHMARK(BM_UndoFull4k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoClear4k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SprayTick)->ArgName("history")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
