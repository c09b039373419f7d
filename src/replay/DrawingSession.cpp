/*
 * Drives one canvas from every kind of input: mouse, fingers, pen, panel buttons, undo and redo.
 * Each input goes to the brush functions over a shared DrawingState and, once keeping has started,
 * to the Recorder. One 10 ms Timer calls tick, which advances the mouse's animated brush and every
 * contact's. mouseIdle_ records whether the timer's ticks belong to the mouse, while contacts keep
 * a copy of the brush for each slot, with the pen in a slot of its own. Wipes, undo, redo and
 * putPicture lift every contact first, so nothing keeps drawing onto the changed picture.
 */
#include "replay/DrawingSession.h"

#include "drawing/Brushes.h"
#include "keeping/Keeping.h"
#include "keeping/Recipe.h"
#include "replay/Recorder.h"
#include "tools/StepNames.h"

#include <algorithm>
#include <cmath>

// brushes_ and contacts_ take picture_'s surface and timer_, so both must already be built when
// these are.
DrawingSession::DrawingSession(const Sheet &sheet, RandomSource &random, const StampImages &stamps)
    : stamps_(stamps)
    , timer_(10)
    , picture_(std::make_unique<Picture>(sheet.client, sheet.image, sheet.twipsPerPixel, sheet.devicePixelRatio))
    , brushes_(std::make_unique<BrushContext>(BrushContext{picture_->surface(), state_, timer_, random, stamps_}))
    , random_(random)
    , contacts_(std::make_unique<Contacts>(picture_->surface(), timer_, random, stamps_))
{
    timer_.onTick([this] { tick(); });
}

DrawingSession::DrawingSession(const Sheet &sheet, RandomSource &random, const StampImages &stamps, Panel panel)
    : DrawingSession(sheet, random, stamps)
{
    // Only this constructor makes panelContext_, which swatch, chooseEffect, chooseStamp and
    // chooseSize dereference.
    panelContext_ = std::make_unique<PanelContext>(
        PanelContext{picture_->surface(), state_, panel.prompts, std::move(panel.setSizeCaption)});
}

DrawingSession::~DrawingSession()
{
    // The recorder goes before the picture and its keeper: the keeper must
    // not ask it for a recipe on the way out.
    if (keeping_)
        keeping_->setRecipes(nullptr);
    recorder_.reset();
}

void DrawingSession::startKeeping(PictureStore *store)
{
    // Ownership of the keeper moves into picture_; keeping_ is only a pointer to it.
    auto keeping = std::make_unique<Keeping>(*picture_, store);
    keeping_ = keeping.get();
    picture_->setKeeper(std::move(keeping));
    recorder_ = std::make_unique<Recorder>(*picture_, state_, random_);
    recorder_->start();
    keeping_->setRecipes(recorder_.get());
}

void DrawingSession::press(std::int16_t buttons, std::int16_t shift, float x, float y)
{
    // Only a left press begins an undo step and sounds, but every press is recorded.
    if (buttons == LeftButton) {
        picture_->beginStep(pressStepName(state_.DrawMode));
        sounds_.pressed(state_.DrawMode);
    }
    if (recorder_)
        recorder_->press(buttons, x, y);
    // Any other combination of buttons counts as idle; for example, buttons 0 on a hover move.
    mouseIdle_ = buttons != LeftButton;
    // A mouse without its left button stops the timer: not while a finger
    // or the pen still animates.
    if (mouseIdle_ && contacts_->animating())
        return;
    MouseDown(*brushes_, buttons, shift, x, y);
}

void DrawingSession::move(std::int16_t buttons, std::int16_t shift, float x, float y)
{
    if (recorder_)
        recorder_->move(buttons, x, y);
    mouseIdle_ = buttons != LeftButton;
    if (mouseIdle_ && contacts_->animating())
        return;
    MouseMove(*brushes_, buttons, shift, x, y);
}

void DrawingSession::tick()
{
    if (recorder_)
        recorder_->tick();
    // The mouse's brush advances only while the mouse owns the timer; contacts advance on every
    // tick.
    if (!mouseIdle_) {
        CircleTimer_Timer(*brushes_);
        sounds_.ticked(state_.DrawMode);
    } else if (contacts_->animating()) {
        // Fingers and the pen sound softly as the mouse's brush does.
        sounds_.ticked(state_.DrawMode);
    }
    contacts_->tick();
}

void DrawingSession::touch(ContactPhase phase, int id, float x, float y)
{
    // id below zero with Lift means the touch was cancelled; each finger that is still down lifts
    // at its last point.
    if (id < 0 && phase == ContactPhase::Lift) {
        // The touch was cancelled: every finger lifts where it was.
        for (int slot = 0; slot < Contacts::kFingers; ++slot)
            if (contacts_->down(slot))
                touchAt(phase, slot, mouseAnimating(), contacts_->context(slot).state.LastX,
                        contacts_->context(slot).state.LastY);
        return;
    }
    // A press claims a free slot for the id and any other phase looks it up; -1 (no slot free or
    // id unknown) drops the event.
    const int slot = phase == ContactPhase::Press ? contacts_->take(id) : contacts_->find(id);
    if (slot >= 0)
        touchAt(phase, slot, mouseAnimating(), x, y);
}

void DrawingSession::touchAt(ContactPhase phase, int slot, bool mouseAnimates, float x, float y)
{
    // A press goes only to a free slot and a move or lift only to a down one, so a repeated press
    // or a stray lift does nothing.
    if (slot < 0 || slot >= Contacts::kFingers || contacts_->down(slot) != (phase != ContactPhase::Press))
        return;
    // The first press decides whether the mouse keeps the timer; the recorder gets the same
    // decision.
    if (phase == ContactPhase::Press)
        mouseIdle_ = !mouseAnimates;
    if (recorder_)
        recorder_->touch(phase, slot, mouseAnimates, x, y);
    contact(phase, slot, state_, x, y);
}

bool DrawingSession::mouseAnimating() const
{
    if (mouseIdle_)
        return false;
    // With a finger or the pen down the timer may be theirs: what was
    // decided when the first came down stands.
    if (contacts_->downCount() > 0)
        return true;
    // Otherwise the mouse armed it, or nothing did.
    return timer_.Enabled();
}

std::int32_t DrawingSession::penSize(std::int16_t drawMode, float pressure) const
{
    const bool scales = drawMode == Pen || drawMode == ThinBurst || drawMode == ThickBurst || drawMode == Eraser;
    // !(pressure >= 0) also catches NaN, which falls back to the unscaled size.
    if (!penPressure_ || !scales || !(pressure >= 0))
        return state_.DrawSize;
    // Pressure maps to half to full size: DrawSize 20 at pressure 0.5 gives 0.75, so 15; at 0 it
    // gives 10; above 1 it is clamped to 20.
    const double part = 0.5 + 0.5 * std::min(double(pressure), 1.0);
    return std::max(recipe::kSmallestDrawSize, std::int32_t(std::lround(state_.DrawSize * part)));
}

void DrawingSession::pen(ContactPhase phase, bool eraserEnd, float pressure, float x, float y)
{
    const bool down = contacts_->down(Contacts::kPenSlot);
    // The pen's eraser end chooses the eraser at the press; a move goes on
    // with what the press chose.
    const std::int16_t mode = phase == ContactPhase::Press || !down
                                  ? (eraserEnd ? std::int16_t(Eraser) : state_.DrawMode)
                                  : contacts_->context(Contacts::kPenSlot).state.DrawMode;
    penAt(phase, eraserEnd, penSize(mode, pressure), mouseAnimating(), x, y);
}

void DrawingSession::penAt(ContactPhase phase, bool eraserEnd, std::int32_t drawSize, bool mouseAnimates, float x,
                           float y)
{
    const int slot = Contacts::kPenSlot;
    // Same rule as touchAt: a press needs the pen slot free, and a move or lift needs it down.
    if (contacts_->down(slot) != (phase != ContactPhase::Press))
        return;
    if (phase == ContactPhase::Press)
        mouseIdle_ = !mouseAnimates;
    if (recorder_)
        recorder_->pen(phase, eraserEnd, drawSize, mouseAnimates, x, y);
    // Pressure changes the size as the pen goes; the brush is the press's.
    DrawingState brush = phase == ContactPhase::Press ? state_ : contacts_->context(slot).state;
    if (phase == ContactPhase::Press && eraserEnd)
        brush.DrawMode = Eraser;
    brush.DrawSize = drawSize;
    // The slot keeps the latest pressure size, which largestDrawSize reads.
    if (phase != ContactPhase::Press)
        contacts_->context(slot).state.DrawSize = drawSize;
    contact(phase, slot, brush, x, y);
}

void DrawingSession::contact(ContactPhase phase, int slot, const DrawingState &brush, float x, float y)
{
    switch (phase) {
    case ContactPhase::Press:
        // Only the first contact down begins an undo step, so fingers that land together share one
        // step.
        if (contacts_->downCount() == 0)
            picture_->beginStep(pressStepName(brush.DrawMode));
        sounds_.pressed(brush.DrawMode);
        MouseDown(contacts_->press(slot, brush), LeftButton, 0, x, y);
        break;
    case ContactPhase::Move: MouseMove(contacts_->context(slot), LeftButton, 0, x, y); break;
    case ContactPhase::Lift:
        contacts_->lift(slot);
        // Only this one's brush stops: the others' go on with the timer.
        if (mouseIdle_ && !contacts_->animating())
            timer_.setEnabled(false);
        break;
    }
}

void DrawingSession::liftContacts()
{
    // With nothing down the timer is left as it is.
    if (contacts_->downCount() == 0)
        return;
    contacts_->liftAll();
    if (mouseIdle_)
        timer_.setEnabled(false);
}

std::int32_t DrawingSession::largestDrawSize() const
{
    if (!contacts_->down(Contacts::kPenSlot))
        return state_.DrawSize;
    // The pen's size can be the larger one, for example after the size is lowered while the pen is
    // still down.
    return std::max(state_.DrawSize, contacts_->context(Contacts::kPenSlot).state.DrawSize);
}

void DrawingSession::segmentBegun()
{
    contacts_->liftAll();
    // Drops every contact and hands the timer back to the mouse without touching the timer itself.
    mouseIdle_ = false;
}

void DrawingSession::resized()
{
    if (recorder_)
        recorder_->resized();
}

template <class Paint, class Record>
void DrawingSession::wipe(const char *stepName, Paint paint, Record record)
{
    // Order: lift the contacts, open the wipe step, paint, then record through the member pointer.
    liftContacts();
    picture_->beginWipe(stepName);
    paint();
    if (recorder_)
        ((*recorder_).*record)();
}

void DrawingSession::swatch(std::int16_t index)
{
    // Needs the panel constructor.
    wipe(kSwatchStep, [&] { Command1_Click(*panelContext_, index); }, &Recorder::backChosen);
    sounds_.play(Sound::Splash);
}

void DrawingSession::back(std::uint32_t colour)
{
    // Same step and record as swatch, but the colour is set directly and no sound plays.
    wipe(
        kSwatchStep,
        [&] {
            picture_->surface().setBackColor(colour);
            picture_->surface().Refresh();
        },
        &Recorder::backChosen);
}

void DrawingSession::clear()
{
    // "Clear" is the panel's handler where there is a panel; a replay's
    // canvas is cleared alike.
    wipe(
        kClearStep,
        [&] {
            if (panelContext_)
                Command3_Click(*panelContext_);
            else
                picture_->surface().Cls();
        },
        &Recorder::cleared);
    sounds_.play(Sound::Sweep);
}

bool DrawingSession::chooseEffect(std::int16_t index)
{
    // Recorded only when the panel accepted the choice.
    const bool chosen = EffectButton_Click(*panelContext_, index);
    if (chosen && recorder_)
        recorder_->brushChosen();
    return chosen;
}

void DrawingSession::chooseStamp(std::int16_t index)
{
    PicUfo_Click(*panelContext_, index);
    if (recorder_)
        recorder_->brushChosen();
}

void DrawingSession::chooseSize(std::int16_t scrollValue)
{
    HScroll1_Change(*panelContext_, scrollValue);
    if (recorder_)
        recorder_->sizeChosen();
}

void DrawingSession::brush(std::int16_t mode, std::uint32_t colour, std::int32_t scaleMode)
{
    // Sets the brush directly, without the panel.
    state_.DrawMode = mode;
    state_.DrawColor = colour;
    picture_->surface().setScaleMode(scaleMode);
    if (recorder_)
        recorder_->brushChosen();
}

void DrawingSession::size(std::int32_t drawSize)
{
    state_.DrawSize = drawSize;
    if (recorder_)
        recorder_->sizeChosen();
}

void DrawingSession::undo()
{
    // As a buttonless move would: nothing keeps drawing onto the picture
    // that comes back.
    timer_.setEnabled(false);
    contacts_->liftAll();
    const bool moved = picture_->undo();
    // The outcome is recorded even when nothing moved; the sound plays only when something did.
    if (recorder_)
        recorder_->undone(moved);
    if (moved)
        sounds_.play(Sound::Blip);
}

void DrawingSession::redo()
{
    timer_.setEnabled(false);
    contacts_->liftAll();
    // Same order as undo.
    const bool moved = picture_->redo();
    if (recorder_)
        recorder_->redone(moved);
    if (moved)
        sounds_.play(Sound::Blip);
}

void DrawingSession::putPicture(const QImage &image, const char *stepName)
{
    // A new picture is not drawn over by a brush still animating.
    timer_.setEnabled(false);
    // Contacts are lifted before the image goes in, as in a wipe.
    contacts_->liftAll();
    picture_->putPicture(image, stepName);
    if (recorder_)
        recorder_->picturePut();
}
