/*
 * Records one replayable recipe for each sheet of the picture's history. Every input first passes
 * through enter, which sends any counted ticks to the sheet they ran on. When the history has
 * moved to another sheet, enter also begins a segment holding the captured state. Each sheet keeps
 * its own writer, placed pictures and last-event time, so delays are measured per sheet. Nothing
 * is written until start succeeds, because on_ stays false until then.
 */
#include "replay/Recorder.h"

#include "replay/SegmentState.h"

#include <algorithm>
#include <limits>

Recorder::Recorder(Picture &picture, DrawingState &state, RandomSource &random, Clock clock)
    : picture_(picture)
    , state_(state)
    , random_(random)
    , clock_(std::move(clock))
{
    // With no clock given, a steady timer started here supplies the milliseconds; the lambda
    // captures this, so the recorder must not be copied or moved once built.
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.elapsed(); };
    }
}

void Recorder::start()
{
    // A scripted source cannot start afresh: nothing it drew could be
    // drawn again.
    on_ = random_.reseed().has_value();
    if (!on_)
        return;
    sheets_.clear();
    // With -1 no sheet matches, so the enter call below adds the history's sheet, marks it
    // replayable and begins its first segment.
    current_ = -1;
    ticks_ = 0;
    enter(true); // the canvas at start is plain paper, known without a copy
}

recipe::State Recorder::stateNow()
{
    return segmentstate::capture(picture_.surface(), state_, random_);
}

std::uint32_t Recorder::sinceLast(Sheet &s)
{
    const qint64 now = clock_();
    // A clock that reads earlier than the last event gives 0, and a longer gap than 32 bits can
    // hold is capped rather than wrapped; for example, lastMs 5000 and now 4990 gives 0.
    const qint64 dt = std::clamp<qint64>(now - s.lastMs, 0, std::numeric_limits<std::uint32_t>::max());
    s.lastMs = now;
    return std::uint32_t(dt);
}

void Recorder::flushTicks()
{
    // The count is taken and zeroed before the lookup, so ticks that ran on an unreplayable sheet
    // are dropped, not carried to the next sheet.
    const std::uint32_t n = ticks_;
    ticks_ = 0;
    if (n == 0)
        return;
    const auto it = sheets_.find(current_);
    if (it != sheets_.end() && it->second.replayable)
        it->second.writer.ticks(n, sinceLast(it->second));
}

Recorder::Sheet *Recorder::enter(bool wipes)
{
    if (!on_)
        return nullptr;
    const int sheet = picture_.history().sheet();
    // Ticks are flushed before current_ changes, so they are credited to the sheet they ran on.
    flushTicks();
    if (sheet != current_) {
        const auto [it, added] = sheets_.try_emplace(sheet);
        Sheet &s = it->second;
        if (added) {
            // A sheet first met by undo or redo holds a picture from before
            // anything was recorded: it has no recipe.
            s.replayable = wipes;
            // The first delay on a new sheet counts from the moment it was met, not from the
            // clock's start.
            s.lastMs = clock_();
        }
        current_ = sheet;
        if (s.replayable)
            s.writer.segment(stateNow());
    }
    Sheet &s = sheets_[current_];
    return s.replayable ? &s : nullptr;
}

void Recorder::press(std::int16_t buttons, float x, float y)
{
    if (Sheet *s = enter(false))
        s->writer.pointer(recipe::OpPress, buttons, x, y, sinceLast(*s));
}

void Recorder::move(std::int16_t buttons, float x, float y)
{
    if (Sheet *s = enter(false))
        s->writer.pointer(recipe::OpMove, buttons, x, y, sinceLast(*s));
}

void Recorder::touch(ContactPhase phase, int slot, bool mouseAnimates, float x, float y)
{
    if (Sheet *s = enter(false))
        s->writer.contact(std::uint8_t(phase), std::uint8_t(slot), mouseAnimates ? recipe::kMouseAnimates : 0, 0, x,
                          y, sinceLast(*s));
}

void Recorder::pen(ContactPhase phase, bool eraserEnd, std::int32_t drawSize, bool mouseAnimates, float x, float y)
{
    if (Sheet *s = enter(false))
        s->writer.contact(std::uint8_t(phase), std::uint8_t(Contacts::kPenSlot),
                          (mouseAnimates ? recipe::kMouseAnimates : 0) | (eraserEnd ? recipe::kEraserEnd : 0),
                          drawSize, x, y, sinceLast(*s));
}

void Recorder::brushChosen()
{
    if (Sheet *s = enter(false))
        s->writer.brush(state_.DrawMode, state_.DrawColor, picture_.surface().ScaleMode(), sinceLast(*s));
}

void Recorder::sizeChosen()
{
    if (Sheet *s = enter(false))
        s->writer.value(recipe::OpSize, std::uint32_t(state_.DrawSize), sinceLast(*s));
}

void Recorder::backChosen()
{
    if (Sheet *s = enter(true))
        s->writer.value(recipe::OpBack, picture_.surface().BackColor(), sinceLast(*s));
}

void Recorder::cleared()
{
    if (Sheet *s = enter(true))
        s->writer.plain(recipe::OpClear, sinceLast(*s));
}

void Recorder::picturePut()
{
    Sheet *s = enter(true);
    if (!s)
        return;
    // The canvas as the picture left it: put back at 1:1 on a replay, so
    // however the picture was scaled to fit, the pixels are the same.
    s->pictures.push_back(std::make_shared<const recipe::PlacedImage>(picture_.snapshot()));
    // This is the index of the image just pushed, so the first picture put on a sheet is written
    // as 0.
    s->writer.value(recipe::OpPut, std::uint32_t(s->pictures.size() - 1), sinceLast(*s));
}

void Recorder::undone(bool moved)
{
    if (!moved)
        return;
    // Only when enter stays on the same sheet is the undo written; if it moved, the new segment
    // already carries the undone state.
    const int before = current_;
    Sheet *s = enter(false);
    // Back on another sheet, the segment just begun says all there is.
    if (s && current_ == before)
        s->writer.plain(recipe::OpUndo, sinceLast(*s));
}

void Recorder::redone(bool moved)
{
    if (!moved)
        return;
    const int before = current_;
    Sheet *s = enter(false);
    if (s && current_ == before)
        s->writer.plain(recipe::OpRedo, sinceLast(*s));
}

void Recorder::resized()
{
    if (Sheet *s = enter(false))
        s->writer.client(picture_.surface().clientSize(), sinceLast(*s));
}

recipe::Recording Recorder::recipeOf(int sheet)
{
    if (!on_)
        return {};
    // Only the current sheet can have unflushed ticks, because leaving a sheet flushes its own.
    if (sheet == current_)
        flushTicks();
    const auto it = sheets_.find(sheet);
    if (it == sheets_.end() || !it->second.replayable)
        return {};
    return {it->second.writer.bytes(), it->second.pictures, picture_.surface().twipsPerPixel(),
            picture_.surface().devicePixelRatio(), it->second.writer.hasContacts()};
}
