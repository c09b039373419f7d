#pragma once
// Draws a kept picture again from its recipe, event by event and tick by
// tick, on a canvas of its own: the same brushes, the same random numbers,
// the same ticks, so every frame is what the child saw and the last one is
// the kept picture, pixel for pixel. It touches nothing of the running
// program's canvas, history or kept pictures.
//
// Time runs as it did while drawing, except that a pause is shortened to at
// most a second: nobody wants to watch a child fetch a drink.
//
// The replay goes in slices of bounded work, whatever a recipe asks for:
// each tick and event is counted at the pixels it may touch (its figure at
// the draw size, never more than the canvas), so a window showing it, a
// Cancel and the signals that end the program are answered between slices.
#include "drawing/BrushContext.h"
#include "keeping/Recipe.h"
#include "platform/Random.h"
#include "replay/DrawingSession.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class Replayer
{
public:
    static constexpr std::int64_t kLongestPauseMs = 1000;
    // The work of one slice, in pixels touched: a few dozen milliseconds
    // of drawing. One tick or event is never split, so a slice may go over
    // by one, which is at most kLargestStep.
    static constexpr std::uint64_t kSliceWork = std::uint64_t(2) << 20;
    // What counts for a tick or event before its pixels: the call itself.
    static constexpr std::uint64_t kEventWork = 256;
    static constexpr std::uint64_t kLargestStep =
        kEventWork + 2 * std::uint64_t(recipe::kLargestCanvas.width()) * recipe::kLargestCanvas.height();

    // nullopt-like: null with the reason in *why when the recipe cannot be used.
    static std::unique_ptr<Replayer> fromBytes(const QByteArray &bytes, const StampImages &stamps, QString *why);
    // Reads the file through the bounded reader (plain files only, never a
    // pipe or a device, at most recipe::kMaxFileBytes); the bytes read go
    // to *bytes when asked for.
    static std::unique_ptr<Replayer> fromFile(const QString &path, const StampImages &stamps, QString *why,
                                              QByteArray *bytes = nullptr);
    // The recipe kept beside a picture of the book, refused when it belongs
    // to another drawing than the picture shows now.
    static std::unique_ptr<Replayer> forPicture(const QString &picturePath, const StampImages &stamps, QString *why,
                                                QByteArray *bytes = nullptr);

    Replayer(recipe::Parsed recipe, const StampImages &stamps);
    ~Replayer();
    Replayer(const Replayer &) = delete;
    Replayer &operator=(const Replayer &) = delete;

    // The whole replay's length and where it stands, in milliseconds.
    std::int64_t totalMs() const { return totalMs_; }
    std::int64_t nowMs() const { return nowMs_; }
    bool atEnd() const { return (next_ >= recipe_.events.size() && ticksLeft_ == 0) || !failure_.isEmpty(); }

    // Draws everything up to that moment (never goes back), or as far as
    // that much work takes it (at least one tick or event): a window
    // showing the replay stays responsive whatever the recipe holds.
    void advanceTo(std::int64_t ms, std::uint64_t mostWork = UINT64_MAX);
    void runToEnd() { advanceTo(totalMs_ + 1); }
    // Whether the last advance stopped short of its moment for want of work.
    bool heldBack() const { return heldBack_; }
    // The work counted so far, and in the last advance.
    std::uint64_t workDone() const { return workDone_; }
    std::uint64_t lastAdvanceWork() const { return lastAdvanceWork_; }
    // Why the replay stopped before its end (a picture inside that could
    // not be decoded when reached); empty while it goes on.
    QString failure() const { return failure_; }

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
    // Whether the work fits what is left of the slice; counts it if so.
    bool afford(std::uint64_t work, std::uint64_t &left);
    void runTicksUntil(std::int64_t ms, std::uint64_t &budget);
    // What a tick or event may cost at the brush, size and unit of now.
    std::uint64_t figureWork() const;
    std::uint64_t canvasWork() const;
    std::uint64_t workOf(const recipe::Event &e) const;

    recipe::Parsed recipe_;
    std::vector<std::int64_t> at_; // each event's moment, pauses shortened
    std::int64_t totalMs_ = 0;
    QSize lastFrameSize_;
    std::int64_t nowMs_ = 0;
    std::size_t next_ = 0;
    std::uint32_t ticksLeft_ = 0; // of the event at next_, still to run
    std::uint32_t ticksDone_ = 0;
    bool heldBack_ = false;
    bool spentAny_ = false; // in this advance
    std::uint64_t workDone_ = 0;
    std::uint64_t lastAdvanceWork_ = 0;
    QString failure_;

    const StampImages &stamps_;
    ClockRandom random_;
    // Made by the first segment, which knows the canvas: the same steps the
    // child's drawing took, nothing recorded and nothing kept.
    std::unique_ptr<DrawingSession> session_;
};
