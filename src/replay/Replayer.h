#pragma once
// Draws a kept picture again from its recipe, event by event and tick by
// tick, on a canvas of its own: the same brushes, the same random numbers,
// the same ticks, so every frame is what the child saw and the last one is
// the kept picture, pixel for pixel. It touches nothing of the running
// program's canvas, history or kept pictures.
//
// Time runs as it did while drawing, except that a pause is shortened to at
// most a second: nobody wants to watch a child fetch a drink.
#include "drawing/BrushContext.h"
#include "keeping/Recipe.h"
#include "picture/Picture.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class Replayer
{
public:
    static constexpr std::int64_t kLongestPauseMs = 1000;

    // nullopt-like: null with the reason in *why when the recipe cannot be used.
    static std::unique_ptr<Replayer> fromBytes(const QByteArray &bytes, const StampImages &stamps, QString *why);
    static std::unique_ptr<Replayer> fromFile(const QString &path, const StampImages &stamps, QString *why);

    Replayer(recipe::Parsed recipe, const StampImages &stamps);
    ~Replayer();
    Replayer(const Replayer &) = delete;
    Replayer &operator=(const Replayer &) = delete;

    // The whole replay's length and where it stands, in milliseconds.
    std::int64_t totalMs() const { return totalMs_; }
    std::int64_t nowMs() const { return nowMs_; }
    bool atEnd() const { return next_ >= recipe_.events.size() && ticksLeft_ == 0; }

    // Draws everything up to that moment (never goes back), or as far as
    // that many ticks take it: a window showing the replay stays responsive
    // whatever the recipe holds.
    void advanceTo(std::int64_t ms, std::uint64_t mostTicks = UINT64_MAX);
    void runToEnd() { advanceTo(totalMs_ + 1); }

    // The canvas as it shows at this moment (what a screen would show, and
    // what keeping writes at the end).
    QImage frame() const;
    QSize frameSize() const;
    // The size of the last frame, known before it is drawn: the canvas's
    // size when the picture was kept.
    QSize lastFrameSize() const { return lastFrameSize_; }

private:
    void apply(const recipe::Event &e);
    void beginSegment(const recipe::State &s);
    // The ticks of the event at next_ due by `ms`, spread evenly over the
    // time they ran in.
    void runTicksUntil(std::int64_t ms, std::uint64_t &budget);

    recipe::Parsed recipe_;
    std::vector<std::int64_t> at_; // each event's moment, pauses shortened
    std::int64_t totalMs_ = 0;
    QSize lastFrameSize_;
    std::int64_t nowMs_ = 0;
    std::size_t next_ = 0;
    std::uint32_t ticksLeft_ = 0; // of the event at next_, still to run
    std::uint32_t ticksDone_ = 0;

    const StampImages &stamps_;
    std::unique_ptr<Picture> picture_;
    DrawingState state_;
    ClockRandom random_;
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<BrushContext> ctx_;
};
