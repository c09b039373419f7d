// The speed figures of the summary, each a ratio of two things measured in
// this run:
//   rings2000_vs_qpainter            one RainbowRings move at DrawSize 2000 (PickRandomColor
//                                    included) over 1000 plain QPainter ring outlines, pen 2
//   rings2000_positions_drawn_125hz  share of the pointer positions of a 125 Hz drag whose
//                                    rings get drawn in a live event loop
//   spray_cpu_2000_vs_250            CPU of a second of 1 ms Spray with its repaints, size
//                                    2000 over size 250
//   spray2000_rects_per_repaint      the most rectangles one of those repaints carried
//   repaint_4k_vs_1080p              that second of Spray at 2000 on 3840x2160 over 1920x1080
//   ticks_per_second_{1,10,30}ms     ticks the effect timer delivered over the nominal rate
//   spray_cpu_vs_pen_4k              CPU of a second of dragging Spray about a 3840x2160
//                                    canvas, its repaints included, over the same with the Pen
#include "drawing/Brushes.h"
#include "widgets/CanvasWidget.h"
#include "picture/DrawingSurface.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include "Ratios.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr double kTwipsPerPixel = 15.0;

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool haveWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// Runs the event loop for ms milliseconds.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// --- rings against QPainter -------------------------------------------------

struct Canvas
{
    DrawingSurface surface;
    DrawingState state;
    Timer timer{10};
    ClockRandom random;
    StampImages stamps;
    BrushContext ctx{surface, state, timer, random, stamps};

    Canvas(QSize size, std::int16_t mode, std::int32_t drawSize)
        : surface(size, size, kTwipsPerPixel)
    {
        random.seedFromClock();
        for (std::size_t i = 0; i < 3; ++i) {
            stamps.picture[i] = QImage(26, 25, QImage::Format_RGB32);
            stamps.picture[i].fill(Qt::yellow);
            stamps.mask[i] = QImage(26, 25, QImage::Format_RGB32);
            stamps.mask[i].fill(Qt::black);
        }
        surface.setScaleMode(mode >= Stamp0 && mode <= Stamp2 ? DrawingSurface::Pixels : DrawingSurface::Twips);
        state.DrawMode = mode;
        state.DrawSize = drawSize;
        state.LastX = surface.ScaleWidth() / 2;
        state.LastY = surface.ScaleHeight() / 2;
    }
};

double ringsVsQPainter()
{
    Canvas c(QSize(1920, 1080), RainbowRings, 2000);
    const double handler = ratios::median(31, [&] {
        return ratios::nanos([&] { MouseMove(c.ctx, LeftButton, 0, c.state.LastX, c.state.LastY); });
    });
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPointF centre(960, 540);
    const double painter = ratios::median(11, [&] {
        return ratios::nanos([&] {
            QPainter p(&image);
            p.setBrush(Qt::NoBrush);
            for (int k = 0; k < 1000; ++k) {
                p.setPen(QPen(QColor::fromRgb(0xFF000000u | unsigned(k * 2654435761u >> 8)), 2));
                const double r = (2 * k + 1) / kTwipsPerPixel;
                p.drawEllipse(centre, r, r);
            }
        });
    });
    return handler / painter;
}

// --- a live canvas -----------------------------------------------------------

// Counts the canvas's paint events and the most rectangles one carried.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    int mostRects = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            mostRects = std::max(mostRects, int(static_cast<QPaintEvent *>(event)->region().rectCount()));
        }
        return QObject::eventFilter(watched, event);
    }
};

struct LiveCanvas : Canvas
{
    CanvasWidget widget{surface};
    PaintCounter counter;
    int ticks = 0;

    LiveCanvas(QSize size, std::int16_t mode, std::int32_t drawSize)
        : Canvas(size, mode, drawSize)
    {
        widget.onMouseDown([this](std::int16_t b, std::int16_t s, float x, float y) { MouseDown(ctx, b, s, x, y); });
        widget.onMouseMove([this](std::int16_t b, std::int16_t s, float x, float y) { MouseMove(ctx, b, s, x, y); });
        widget.resize(size);
        widget.installEventFilter(&counter);
        widget.show();
        spin(100); // the first show and its repaint
        timer.onTick([this] {
            ++ticks;
            CircleTimer_Timer(ctx);
        });
    }

    // CPU seconds of `ms` of the event loop with the timer armed as a drag arms it.
    double armedCpu(int intervalMs, int ms)
    {
        counter.paints = 0;
        counter.mostRects = 0;
        ticks = 0;
        const double before = cpuSeconds();
        timer.setInterval(intervalMs);
        timer.setEnabled(true);
        spin(ms);
        timer.setEnabled(false);
        QCoreApplication::processEvents(); // the last repaint
        return cpuSeconds() - before;
    }
};

struct SprayFigures
{
    double cpu = 0;
    int mostRects = 0;
};

SprayFigures spraySecond(QSize canvas, std::int32_t drawSize)
{
    LiveCanvas live(canvas, Spray, drawSize);
    SprayFigures f;
    f.cpu = ratios::median(3, [&] { return live.armedCpu(1, 1000); });
    f.mostRects = live.counter.mostRects;
    return f;
}

// Measured once and shared by the three spray figures.
struct SprayRuns
{
    SprayFigures hd250, hd2000, uhd2000;
};

const SprayRuns &sprayRuns()
{
    static const SprayRuns runs = [] {
        SprayRuns r;
        r.hd250 = spraySecond(QSize(1920, 1080), 250);
        r.hd2000 = spraySecond(QSize(1920, 1080), 2000);
        r.uhd2000 = spraySecond(QSize(3840, 2160), 2000);
        std::printf("a second of 1 ms Spray: 1920x1080 at size 250 %.4f s, at 2000 %.4f s; 3840x2160 at 2000 "
                    "%.4f s of CPU (medians)\n",
                    r.hd250.cpu, r.hd2000.cpu, r.uhd2000.cpu);
        return r;
    }();
    return runs;
}

// A drag at 125 Hz, as the window system delivers it: the pointer moves on its
// own clock every 8 ms; when the program gets round to it, it is handed only
// the newest position (moves that queued up meanwhile are merged into one), so
// a position whose rings are never drawn is one the program was too busy for,
// or was not given the processor for. The second figure is the share a canvas
// with no pointer handler at all keeps in the same loop: what the machine
// itself allows.
struct DragFigures
{
    double drawn = 0;       // share of the positions handed to the program
    double longestMove = 0; // ms, one move handled with its rings
    double longestStall = 0; // ms between two wake-ups of the loop
};

DragFigures dragAt125Hz(bool drawRings)
{
    LiveCanvas live(QSize(1920, 1080), RainbowRings, 2000);
    if (!drawRings)
        live.widget.onMouseMove({});
    constexpr int kPeriodMs = 8;
    constexpr int kPositions = 250; // two seconds
    // One move before the clock starts: the first figure on a blank canvas
    // also brings its image into being, once per run of the program.
    MouseMove(live.ctx, LeftButton, 0, live.state.LastX, live.state.LastY);
    spin(50);
    int delivered = 0;
    int lastIndex = -1;
    qint64 longestMove = 0, lastWake = 0, longestStall = 0;
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastWake);
        lastWake = now;
        const int index = int(now / (kPeriodMs * 1'000'000LL));
        if (index >= kPositions) {
            loop.quit();
            return;
        }
        if (index == lastIndex)
            return;
        lastIndex = index;
        // A circle of 300 pixels' radius around the middle of the canvas.
        const double a = index * 0.05;
        const QPointF at(960 + 300 * std::cos(a), 540 + 300 * std::sin(a));
        QMouseEvent move(QEvent::MouseMove, at, live.widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        const qint64 before = clock.nsecsElapsed();
        QCoreApplication::sendEvent(&live.widget, &move);
        longestMove = std::max(longestMove, clock.nsecsElapsed() - before);
        ++delivered;
    });
    clock.start();
    poll.start();
    loop.exec();
    return {double(delivered) / kPositions, longestMove / 1e6, longestStall / 1e6};
}

double ringPositionsDrawn()
{
    std::vector<DragFigures> rings, empty;
    for (int i = 0; i < 3; ++i) {
        rings.push_back(dragAt125Hz(true));
        empty.push_back(dragAt125Hz(false));
    }
    auto median = [](std::vector<DragFigures> v, double DragFigures::*field) {
        std::sort(v.begin(), v.end(), [field](const auto &a, const auto &b) { return a.*field < b.*field; });
        return v[v.size() / 2].*field;
    };
    std::printf("125 Hz drag at size 2000: %.3f of the positions drawn, %.3f with no handler at all; "
                "longest move %.2f ms, longest stall of the loop %.1f ms (medians of 3)\n",
                median(rings, &DragFigures::drawn), median(empty, &DragFigures::drawn),
                median(rings, &DragFigures::longestMove), median(rings, &DragFigures::longestStall));
    return median(rings, &DragFigures::drawn);
}

// CPU seconds of a second of dragging in a live loop: a move every 16 ms
// along a circle, handed to the canvas as the window system would, the
// effect timer ticking as the brush arms it. Medians of three.
double dragCpu(QSize canvas, std::int16_t mode, std::int32_t drawSize)
{
    LiveCanvas live(canvas, mode, drawSize);
    return ratios::median(3, [&] {
        int n = 0;
        QTimer pointer;
        pointer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pointer, &QTimer::timeout, [&] {
            const double a = ++n * 0.05;
            const QPointF at(canvas.width() / 2 + 400 * std::cos(a), canvas.height() / 2 + 400 * std::sin(a));
            QMouseEvent move(QEvent::MouseMove, at, live.widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&live.widget, &move);
        });
        const double before = cpuSeconds();
        pointer.start(16);
        spin(1000);
        pointer.stop();
        live.timer.setEnabled(false);
        QCoreApplication::processEvents(); // the last repaint
        return cpuSeconds() - before;
    });
}

double sprayVsPen4k()
{
    constexpr QSize k4k(3840, 2160);
    // In turns, so that a busy moment of the machine falls on both.
    std::vector<double> spray, pen, rings;
    for (int round = 0; round < 3; ++round) {
        spray.push_back(dragCpu(k4k, Spray, 250));
        pen.push_back(dragCpu(k4k, Pen, 250));
        rings.push_back(dragCpu(k4k, RainbowRings, 250));
    }
    std::sort(spray.begin(), spray.end());
    std::sort(pen.begin(), pen.end());
    std::sort(rings.begin(), rings.end());
    // What a second of the 1 ms timer costs with nothing to draw: the floor
    // under Spray, a thousand wake-ups of the program.
    const double wakeUps = ratios::median(3, [] {
        Timer timer(1);
        timer.onTick([] {});
        const double before = cpuSeconds();
        timer.setEnabled(true);
        spin(1000);
        timer.setEnabled(false);
        return cpuSeconds() - before;
    });
    std::printf("a second of dragging at 3840x2160, size 250: spray %.3f s, pen %.3f s, rainbow rings %.3f s of CPU "
                "(medians); rings over pen %.2f; the 1 ms timer's wake-ups alone %.3f s\n",
                spray[1], pen[1], rings[1], rings[1] / pen[1], wakeUps);
    return spray[1] / pen[1];
}

// Ticks the program's effect timer delivers in two seconds of a live loop,
// over the intervals that came due meanwhile.
double ticksPerSecond(int intervalMs, std::int16_t mode)
{
    LiveCanvas live(QSize(1280, 800), mode, 250);
    QElapsedTimer clock;
    clock.start();
    live.armedCpu(intervalMs, 2000);
    // Over the intervals that fell due: two seconds are not a whole number of 30 ms.
    const double due = std::floor(double(clock.nsecsElapsed()) / 1e6 / intervalMs);
    return live.ticks / due;
}

const ratios::Registrar rings("rings2000_vs_qpainter", ratios::Goal::AtMost, 0.05, ringsVsQPainter);
const ratios::Registrar positions("rings2000_positions_drawn_125hz", ratios::Goal::AtLeast, 1.0, [] {
    return haveWidgets() ? ringPositionsDrawn() : 0.0;
});
const ratios::Registrar sprayCpu("spray_cpu_2000_vs_250", ratios::Goal::AtMost, 1.3, [] {
    return haveWidgets() ? sprayRuns().hd2000.cpu / sprayRuns().hd250.cpu : 99.0;
});
const ratios::Registrar sprayRects("spray2000_rects_per_repaint", ratios::Goal::AtMost, 8, [] {
    return haveWidgets() ? double(std::max(sprayRuns().hd2000.mostRects, sprayRuns().uhd2000.mostRects)) : 99.0;
});
const ratios::Registrar repaint4k("repaint_4k_vs_1080p", ratios::Goal::AtMost, 1.2, [] {
    return haveWidgets() ? sprayRuns().uhd2000.cpu / sprayRuns().hd2000.cpu : 99.0;
});
const ratios::Registrar sprayPen("spray_cpu_vs_pen_4k", ratios::Goal::AtMost, 1.1, [] {
    return haveWidgets() ? sprayVsPen4k() : 99.0;
});
const ratios::Registrar ticks1("ticks_per_second_1ms", ratios::Goal::AtLeast, 0.98, [] {
    return haveWidgets() ? ticksPerSecond(1, Spray) : 0.0;
});
const ratios::Registrar ticks10("ticks_per_second_10ms", ratios::Goal::AtLeast, 0.98, [] {
    return haveWidgets() ? ticksPerSecond(10, Bubbles) : 0.0;
});
const ratios::Registrar ticks30("ticks_per_second_30ms", ratios::Goal::AtLeast, 0.98, [] {
    return haveWidgets() ? ticksPerSecond(30, Stamp1) : 0.0;
});

} // namespace
