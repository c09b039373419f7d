// How long one effect-timer tick and one drag event take per brush, on a
// full-HD canvas in twips. At 1 ms ticks, a tick must cost well under 1 ms.
#include "drawing/Brushes.h"
#include "picture/DrawingSurface.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include "BrushCanvas.h"
#include "Ratios.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <string_view>

namespace {
// Counts the repaints the canvas asks for.
struct Fixture : BrushCanvas
{
    int repaintRequests = 0;

    Fixture(std::int16_t mode, std::int32_t size)
        : BrushCanvas(mode, size)
    {
        surface.setDamageListener([this](const QRect &) { ++repaintRequests; });
    }
};

void BM_Tick(benchmark::State &bs)
{
    Fixture f(std::int16_t(bs.range(0)), std::int32_t(bs.range(1)));
    for (auto _ : bs)
        CircleTimer_Timer(f.ctx);
    bs.counters["repaint_requests_per_tick"] =
        benchmark::Counter(double(f.repaintRequests) / double(bs.iterations()));
}

void BM_RainbowDrag(benchmark::State &bs)
{
    Fixture f(RainbowRings, std::int32_t(bs.range(0)));
    for (auto _ : bs)
        MouseMove(f.ctx, LeftButton, 0, f.state.LastX, f.state.LastY);
}
} // namespace

BENCHMARK(BM_Tick)
    ->ArgNames({"mode", "size"})
    ->ArgsProduct({{Bubbles, Blocks, ThickBurst, ThinBurst, Triangles, Stamp1, Spray, Hoops}, {250, 2000}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RainbowDrag)->Arg(250)->Arg(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the live-timer benchmarks show the canvas widget
    if (const std::optional<int> code = ratios::runChild(argc, argv))
        return *code;
    // --ratios-only skips the per-brush timings and prints just the summary.
    // --ratio=NAME measures just the ratios whose names contain NAME.
    bool ratiosOnly = false;
    std::string ratioFilter;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h")
            // The benchmark library prints its own options after these, and exits.
            std::fputs("Usage: quorvel_bench [--ratios-only | --ratio=NAME] [benchmark options]\n"
                       "  --ratios-only   skip the per-brush timings; measure and print only the\n"
                       "                  summary, one line per figure: ratio NAME VALUE GOAL\n"
                       "  --ratio=NAME    measure only the ratios whose names contain NAME\n\n",
                       stdout);
        else if (std::string_view(argv[i]) == "--ratios-only")
            ratiosOnly = true;
        else if (std::string_view(argv[i]).starts_with("--ratio="))
            ratioFilter = std::string(std::string_view(argv[i]).substr(8)), ratiosOnly = true;
    benchmark::Initialize(&argc, argv);
    if (!ratiosOnly)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ratios::runAndPrint(ratioFilter);
    return 0;
}
