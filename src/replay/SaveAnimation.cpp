#include "replay/SaveAnimation.h"

#include "replay/Replayer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace animation {

namespace {
// Frames are encoded on a thread of their own while the replay draws the
// next ones: on two cores the file takes about as long as the longer of
// the two, not both. Encoded in the order they come, so the file is the
// same whoever runs first.
class EncodingThread
{
public:
    explicit EncodingThread(AnimationWriter &writer)
        : writer_(writer)
        , thread_([this] { run(); })
    {
    }

    ~EncodingThread()
    {
        {
            const std::lock_guard lock(mutex_);
            queue_.clear(); // stopped early: what waits is not wanted
            stop_ = true;
        }
        ready_.notify_all();
        thread_.join();
    }

    // Waits while a few frames are still waiting; false once a frame failed.
    bool add(QImage frame, int atMs, QString *why)
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return queue_.size() < kWaiting || failed_; });
        if (failed_)
            return failedWith(why);
        queue_.push_back({std::move(frame), atMs});
        ready_.notify_one();
        return true;
    }

    // Returns once every frame is encoded.
    bool drain(QString *why)
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return (queue_.empty() && !busy_) || failed_; });
        return failed_ ? failedWith(why) : true;
    }

private:
    static constexpr std::size_t kWaiting = 3;

    struct Frame
    {
        QImage image;
        int atMs = 0;
    };

    bool failedWith(QString *why) const
    {
        if (why)
            *why = why_;
        return false;
    }

    void run()
    {
        for (;;) {
            Frame frame;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !queue_.empty() || stop_; });
                if (queue_.empty())
                    return;
                frame = std::move(queue_.front());
                queue_.pop_front();
                busy_ = true;
            }
            QString why;
            const bool added = writer_.addFrame(frame.image, frame.atMs, &why);
            {
                const std::lock_guard lock(mutex_);
                busy_ = false;
                if (!added && !failed_) {
                    failed_ = true;
                    why_ = why;
                }
            }
            room_.notify_all();
        }
    }

    AnimationWriter &writer_;
    std::mutex mutex_;
    std::condition_variable ready_; // a frame waits, or stop
    std::condition_variable room_;  // a frame was taken or done
    std::deque<Frame> queue_;
    bool busy_ = false;
    bool stop_ = false;
    bool failed_ = false;
    QString why_;
    std::thread thread_; // last: it starts once everything it uses is there
};
} // namespace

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
    EncodingThread encoding(writer);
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
        // The moment each frame shows comes from the recipe's own clock.
        if (!encoding.add(std::move(frame), k * plan.frameMs, why))
            return {};
    }
    if (!encoding.drain(why))
        return {};
    if (progress && !progress(plan.frames, plan.frames))
        return {};
    return writer.finish((plan.frames - 1) * plan.frameMs + kHoldLastMs, why);
}

} // namespace animation
