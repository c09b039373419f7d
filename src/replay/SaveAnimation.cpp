#include "replay/SaveAnimation.h"

#include "replay/Replayer.h"

#include <algorithm>

namespace animation {

Plan planFor(std::int64_t replayMs, QSize canvas)
{
    Plan p;
    const std::int64_t playMs = std::clamp<std::int64_t>(replayMs / 4, 3000, 20000);
    p.frames = int(std::clamp<std::int64_t>(playMs / 40, kFewestFrames, kMostFrames));
    p.frameMs = int(playMs / p.frames);
    p.size = canvas.width() > kLargest.width() || canvas.height() > kLargest.height()
                 ? canvas.scaled(kLargest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                 : canvas;
    return p;
}

QByteArray make(const QByteArray &recipe, const StampImages &stamps, AnimationWriter &writer,
                const Progress &progress, QString *why, Plan *planOut)
{
    // A replay of its own: whatever shows on screen goes on undisturbed.
    const std::unique_ptr<Replayer> again = Replayer::fromBytes(recipe, stamps, why);
    if (!again)
        return {};
    const QSize canvas = again->lastFrameSize();
    const Plan plan = planFor(again->totalMs(), canvas);
    if (planOut)
        *planOut = plan;
    if (!writer.begin(plan.size, why))
        return {};
    for (int k = 0; k < plan.frames; ++k) {
        // In slices of bounded work, progress told after each: Cancel, the
        // window and the signals that end the program are answered even
        // while one frame takes a recipe's heaviest stretch.
        const std::int64_t at = k == plan.frames - 1 ? again->totalMs() + 1 : again->totalMs() * k / (plan.frames - 1);
        do {
            if (progress && !progress(k, plan.frames))
                return {};
            again->advanceTo(at, Replayer::kSliceWork);
        } while (again->heldBack());
        if (!again->failure().isEmpty()) {
            if (why)
                *why = again->failure();
            return {};
        }
        QImage frame = again->frame();
        // The canvas may have grown meanwhile: every frame is drawn into the
        // size of the last one, from the top-left, as the canvas showed it.
        if (frame.size() != canvas) {
            QImage placed(canvas, QImage::Format_RGB32);
            placed.fill(frame.pixel(0, 0));
            for (int y = 0; y < std::min(frame.height(), canvas.height()); ++y)
                std::copy_n(reinterpret_cast<const QRgb *>(frame.constScanLine(y)),
                            std::min(frame.width(), canvas.width()), reinterpret_cast<QRgb *>(placed.scanLine(y)));
            frame = placed;
        }
        if (frame.size() != plan.size)
            frame = frame.scaled(plan.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!writer.addFrame(frame, k * plan.frameMs, why))
            return {};
    }
    if (progress && !progress(plan.frames, plan.frames))
        return {};
    return writer.finish((plan.frames - 1) * plan.frameMs + kHoldLastMs, why);
}

} // namespace animation
