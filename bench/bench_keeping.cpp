// What keeping the picture costs a drawing child: a Spray tick (the 1 ms
// brush) while a 3840x2160 picture is being written in the background, over
// the same tick with nothing being written.
//   tick_during_autosave_vs_idle
#include "drawing/Brushes.h"
#include "picture/DrawingSurface.h"
#include "keeping/PictureStore.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include "BrushCanvas.h"
#include "Ratios.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {
constexpr QSize k4k{3840, 2160};

struct SprayCanvas : BrushCanvas
{
    SprayCanvas()
        : BrushCanvas(Spray, 250, k4k)
    {
    }
    // Median wall time of one tick over n ticks.
    double tickNanos(int n)
    {
        std::vector<double> t;
        t.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            t.push_back(ratios::nanos([&] { CircleTimer_Timer(ctx); }));
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }
};

// A busy picture, so writing it takes the encoder a while.
QImage busyPicture()
{
    QImage img(k4k, QImage::Format_RGB32);
    QRandomGenerator gen(7);
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = 0xFF000000u | (gen.generate() & 0xFFFFFF);
    }
    return img;
}

const ratios::Registrar tickDuringAutosave("tick_during_autosave_vs_idle", ratios::Goal::AtMost, 1.2, [] {
    SprayCanvas canvas;
    QTemporaryDir dir;
    PictureStore store(dir.filePath(QStringLiteral("pictures")), QDateTime::currentDateTime());
    const QImage picture = busyPicture();
    canvas.tickNanos(200); // warm up
    std::vector<double> idle, during;
    for (int round = 0; round < 5; ++round) {
        idle.push_back(canvas.tickNanos(300));
        store.keepInBackground(0, picture);
        during.push_back(canvas.tickNanos(300)); // the encoder is busy for far longer than this
        store.waitIdle();
    }
    std::sort(idle.begin(), idle.end());
    std::sort(during.begin(), during.end());
    return during[during.size() / 2] / idle[idle.size() / 2];
});
} // namespace
