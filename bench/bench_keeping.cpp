// What keeping the picture costs a drawing child.
//   tick_during_autosave_vs_idle        a Spray tick (the 1 ms brush) while a
//       3840x2160 keep is under way (the copy of the canvas between frames and
//       the write on its thread), over the same tick with nothing kept
//   keep_gui_ms_8k_vs_frame             the longest the screen waits for one
//       keep at 7680x4320 (whatever the keeper does on the window's thread,
//       through the program's own timers), over a 60 Hz frame
//   keep_cpu_4k_vs_zlib_default         the CPU one keep of a busy 3840x2160
//       drawing costs (copy, encode, thumbnail, write), over the toolkit's
//       default PNG write of the same picture
//   keep_peak_mb_8k_on_vs_off           peak resident memory of a child drawing
//       at 7680x4320 with keeping on (three keeps, drawn on while they are
//       under way), over the same drawing with keeping off; each side in a
//       process of its own
//   book_60x4k_all_tiles_vs_one_decode  the Picture Book with 60 kept
//       3840x2160 drawings: opening to every tile shown, over one decode of
//       one of those pictures
#include "drawing/Brushes.h"
#include "keeping/Keeping.h"
#include "keeping/PictureStore.h"
#include "picture/Picture.h"
#include "widgets/PictureBook.h"

#include "BrushCanvas.h"
#include "Ratios.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
constexpr QSize k4k{3840, 2160};
constexpr QSize k8k{7680, 4320};
constexpr double kFrameMs = 16.6;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A screenful a child has been busy on for a long while: thousands of
// strokes and discs in many colours over a coloured background, sprayed
// over with single dots. `part` (all of it when empty) is the part of the
// picture drawn, so that a big one can be made a strip at a time.
QImage busyDrawing(QSize size, quint32 seed = 7, QRect part = {})
{
    if (part.isEmpty())
        part = QRect(QPoint(0, 0), size);
    QImage img(part.size(), QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xF0, 0xC0));
    QRandomGenerator gen(seed);
    QPainter p(&img);
    p.translate(-part.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const auto at = [&] { return QPointF(gen.bounded(size.width()), gen.bounded(size.height())); };
    const auto colour = [&] { return QColor::fromRgb(gen.generate() | 0xFF000000u); };
    for (int i = 0; i < 6000; ++i) {
        p.setPen(QPen(colour(), 2 + gen.bounded(30), Qt::SolidLine, Qt::RoundCap));
        const QPointF a = at();
        p.drawLine(a, a + QPointF(gen.bounded(400) - 200, gen.bounded(400) - 200));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 20000; ++i) {
        p.setBrush(colour());
        p.drawEllipse(at(), 3 + gen.bounded(40), 3 + gen.bounded(40));
    }
    p.end();
    const int dots = size.width() * size.height() / 20;
    for (int i = 0; i < dots; ++i) {
        const QPoint at(int(gen.bounded(size.width())), int(gen.bounded(size.height())));
        const QRgb colour = gen.generate() | 0xFF000000u;
        if (part.contains(at))
            img.setPixel(at - part.topLeft(), colour);
    }
    return img;
}

// Fully random pixels: as hard on an encoder as a picture gets.
QImage noise(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(7);
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = 0xFF000000u | (gen.generate() & 0xFFFFFF);
    }
    return img;
}

// A Picture of the given size with a keeper writing to a folder of its own.
struct KeptPicture
{
    QTemporaryDir dir;
    PictureStore store{dir.filePath(QStringLiteral("pictures")), QDateTime::currentDateTime()};
    Picture picture;
    Keeping *keeping = nullptr;

    explicit KeptPicture(QSize size)
        : picture(size, size, 15.0)
    {
        auto k = std::make_unique<Keeping>(picture, &store);
        keeping = k.get();
        picture.setKeeper(std::move(k));
        picture.beginStep("Busy");
        picture.surface().PaintPicture(busyDrawing(size));
        picture.surface().Refresh();
    }
    // A dot somewhere: a child still drawing.
    void dot(QRandomGenerator &gen)
    {
        DrawingSurface &s = picture.surface();
        s.setScaleMode(DrawingSurface::Pixels);
        s.DrawWidth = 12;
        s.PSet(float(gen.bounded(s.clientSize().width())), float(gen.bounded(s.clientSize().height())),
               OleColor(gen.generate() & 0xFFFFFF));
    }
};

// Runs the event loop a turn at a time, drawing a dot between turns, until
// `keeps` keeps have gone to the store; the longest turn is the longest the
// screen waited.
double longestTurnMs(KeptPicture &k, int keeps)
{
    QRandomGenerator gen(3);
    double longest = 0;
    for (int i = 0; i < keeps; ++i) {
        k.store.waitIdle();
        k.dot(gen);
        QElapsedTimer waited;
        waited.start();
        // The keep is due a couple of seconds after the last change; it is
        // under way once the copy starts, and done when the store has it.
        bool started = false;
        while (waited.elapsed() < 20000) {
            const double ms = ratios::nanos([] { QCoreApplication::processEvents(QEventLoop::AllEvents); }) / 1e6;
            if (k.picture.snapshotUnderway()) {
                started = true;
                longest = std::max(longest, ms);
                k.dot(gen); // drawn into the copy as it goes
            } else if (started) {
                longest = std::max(longest, ms); // the last slice hands the copy over
                break;
            }
            QThread::usleep(200);
        }
        if (!started)
            return 999; // never kept
        k.store.waitIdle();
    }
    return longest;
}

const ratios::Registrar keepGui8k("keep_gui_ms_8k_vs_frame", ratios::Goal::AtMost, 1.0, [] {
    KeptPicture k(k8k);
    // The first keep takes fresh buffers, the others reuse them: both count.
    const double ms = longestTurnMs(k, 3);
    // For comparison, what a copy of the whole canvas at once costs.
    const double whole = ratios::nanos([&] { (void)k.picture.snapshot(); }) / 1e6;
    std::printf("keep at 7680x4320: the screen waited at most %.1f ms in one turn of the event loop "
                "(a whole copy at once: %.1f ms)\n",
                ms, whole);
    return ms / kFrameMs;
});

const ratios::Registrar tickDuringAutosave("tick_during_autosave_vs_idle", ratios::Goal::AtMost, 1.2, [] {
    BrushCanvas canvas(Spray, 250, k4k);
    const auto tickNanos = [&](int n) {
        std::vector<double> t;
        for (int i = 0; i < n; ++i)
            t.push_back(ratios::nanos([&] { CircleTimer_Timer(canvas.ctx); }));
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    };
    KeptPicture k(k4k);
    k.picture.surface().PaintPicture(noise(k4k)); // long to encode
    k.picture.surface().Refresh();
    tickNanos(200); // warm up
    std::vector<double> idle, during;
    for (int round = 0; round < 5; ++round) {
        k.store.waitIdle();
        idle.push_back(tickNanos(300));
        // The whole keep: every slice of the bands handed to the encoder as
        // it takes them, then ticks while it finishes.
        k.store.keepInBackground(round + 1, k.picture.beginSnapshot());
        std::vector<double> t;
        while (!k.picture.continueSnapshot(4'000'000))
            t.push_back(ratios::nanos([&] { CircleTimer_Timer(canvas.ctx); }));
        for (int i = 0; i < 300; ++i)
            t.push_back(ratios::nanos([&] { CircleTimer_Timer(canvas.ctx); }));
        std::sort(t.begin(), t.end());
        during.push_back(t[t.size() / 2]);
    }
    k.store.waitIdle();
    std::sort(idle.begin(), idle.end());
    std::sort(during.begin(), during.end());
    return during[during.size() / 2] / idle[idle.size() / 2];
});

const ratios::Registrar keepCpu4k("keep_cpu_4k_vs_zlib_default", ratios::Goal::AtMost, 0.25, [] {
    KeptPicture k(k4k);
    // A file in place, as for every keep but a run's first.
    k.picture.keepNow();
    std::vector<double> kept, plain, streamed;
    for (int round = 0; round < 5; ++round) {
        k.picture.beginStep("Busy");
        k.picture.surface().PaintPicture(busyDrawing(k4k, quint32(round + 11)));
        k.picture.surface().Refresh();
        k.store.waitIdle();
        double start = cpuMs();
        k.picture.keepNow();
        kept.push_back(cpuMs() - start);
        const QImage shown = k.picture.snapshot();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        start = cpuMs();
        QImageWriter(&buffer, "PNG").write(shown);
        plain.push_back(cpuMs() - start);
        // For comparison: the same picture kept as it is between frames,
        // handed over a band at a time and encoded as the bands come.
        start = cpuMs();
        k.store.keepInBackground(k.picture.history().sheet(), k.picture.beginSnapshot());
        while (!k.picture.continueSnapshot(4'000'000))
            if (k.picture.snapshotWaitingForRoom())
                QThread::usleep(100);
        k.store.waitIdle();
        streamed.push_back(cpuMs() - start);
        if (round == 0)
            std::printf("one keep of a busy 3840x2160 drawing: %.0f ms of CPU, %.1f MB; the toolkit's default "
                        "PNG write: %.0f ms, %.1f MB\n",
                        kept.back(), double(QFileInfo(k.store.fileOf(0)).size()) / 1e6, plain.back(),
                        double(bytes.size()) / 1e6);
    }
    std::sort(kept.begin(), kept.end());
    std::sort(plain.begin(), plain.end());
    std::sort(streamed.begin(), streamed.end());
    std::printf("median keep: %.0f ms of CPU at once, %.0f ms a band at a time between frames; the toolkit's "
                "default write %.0f ms\n",
                kept[2], streamed[2], plain[2]);
    return kept[2] / plain[2];
});

// Peak resident memory of this process so far, in MB.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// A child's drawing at 7680x4320, in a process of its own: the busy drawing
// put on the canvas a strip at a time (so that no second screenful is ever
// held for it), then three times a stroke drawn and, with keeping on, the
// keep that follows it while the child goes on drawing. Prints the peak.
const ratios::Child keepPeakChild("keep-peak", [](const std::string &arg) {
    const bool on = arg == "on";
    QTemporaryDir dir;
    PictureStore store(dir.filePath(QStringLiteral("pictures")), QDateTime::currentDateTime());
    Picture picture(k8k, k8k, 15.0);
    auto keeper = std::make_unique<Keeping>(picture, &store);
    Keeping &keeping = *keeper;
    picture.setKeeper(std::move(keeper));
    keeping.setKeepingOn(on);
    DrawingSurface &s = picture.surface();
    picture.beginStep("Busy");
    s.setScaleMode(DrawingSurface::Pixels);
    s.setBackColor(0); // black, so that OR puts each strip down as it is
    for (int top = 0; top < k8k.height(); top += 540) {
        const QRect strip(0, top, k8k.width(), std::min(540, k8k.height() - top));
        s.BitBlt(strip.left(), strip.top(), strip.width(), strip.height(), busyDrawing(k8k, 7, strip),
                 DrawingSurface::RasterOp::Or);
    }
    s.Refresh();
    QRandomGenerator gen(5);
    int keeps = 0;
    for (int round = 0; round < 3; ++round) {
        // A stroke: a hand moving a couple of pixels a millisecond.
        auto stroke = [&, x = double(gen.bounded(k8k.width())), y = double(gen.bounded(k8k.height())),
                             angle = gen.bounded(6.283)]() mutable {
            x = std::clamp(x + 2 * std::cos(angle), 0.0, double(k8k.width() - 1));
            y = std::clamp(y + 2 * std::sin(angle), 0.0, double(k8k.height() - 1));
            s.DrawWidth = 12;
            s.PSet(float(x), float(y), OleColor(0x3060C0));
        };
        picture.beginStep("Stroke");
        for (int i = 0; i < 200; ++i)
            stroke();
        int drawn = 0;
        if (on) {
            // The keep comes due a moment later; the child draws on into it.
            QElapsedTimer waited;
            waited.start();
            bool started = false;
            while (waited.elapsed() < 30000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                if (picture.snapshotUnderway()) {
                    started = true;
                    if (drawn < 400) {
                        stroke();
                        ++drawn;
                    }
                } else if (started) {
                    break;
                }
                QThread::usleep(started ? 1000 : 5000);
            }
            store.waitIdle();
            keeps += started ? 1 : 0;
        }
        for (; drawn < 400; ++drawn) {
            stroke();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    if (on && (keeps != 3 || store.pictures().empty()))
        return 1; // nothing was kept: no figure
    std::printf("%.1f\n", peakMb());
    return 0;
});

const ratios::Registrar keepPeak8k("keep_peak_mb_8k_on_vs_off", ratios::Goal::AtMost, 1.15, [] {
    std::vector<double> on, off;
    for (int run = 0; run < 3; ++run) {
        // In turns, so that whatever else the machine does falls on both.
        off.push_back(std::atof(ratios::runSelf("keep-peak", "off").c_str()));
        on.push_back(std::atof(ratios::runSelf("keep-peak", "on").c_str()));
    }
    std::sort(on.begin(), on.end());
    std::sort(off.begin(), off.end());
    std::printf("peak memory drawing at 7680x4320: %.0f MB with keeping on (three keeps), %.0f MB with it off\n",
                on[1], off[1]);
    if (on[0] <= 0 || off[0] <= 0)
        return 999.0; // a side measured nothing
    return on[1] / off[1];
});

const ratios::Registrar bookOf60("book_60x4k_all_tiles_vs_one_decode", ratios::Goal::AtMost, 3.0, [] {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    {
        PictureStore store(folder, QDateTime::currentDateTime());
        store.keepNow(0, busyDrawing(k4k));
    }
    // Sixty pictures of earlier runs, each with its thumbnail.
    PictureStore store(folder, QDateTime::currentDateTime());
    const QString first = store.pictures().front().path;
    const QString thumbnail = QFileInfo(first).dir().filePath(QStringLiteral("thumbnails/") + QFileInfo(first).fileName());
    for (int i = 1; i < 60; ++i) {
        const QString name = QStringLiteral("2026-01-01 10-00-00.000 %1.png").arg(100 + i);
        QFile::copy(first, QDir(folder).filePath(name));
        QFile::copy(thumbnail, QDir(folder).filePath(QStringLiteral("thumbnails/") + name));
    }
    const double decodeMs = ratios::median(3, [&] {
        return ratios::nanos([&] {
            QImageReader reader(first);
            reader.read();
        }) / 1e6;
    });
    const double bookMs = ratios::median(3, [&] {
        return ratios::nanos([&] {
            PictureBook book(store.pictures(), QString());
            book.show();
            book.loadAllThumbnails();
        }) / 1e6;
    });
    std::printf("picture book of 60 kept 3840x2160 drawings: every tile shown after %.0f ms; one decode %.0f ms\n",
                bookMs, decodeMs);
    return bookMs / decodeMs;
});
} // namespace
