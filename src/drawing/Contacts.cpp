/*
 * Maps the device's touch ids onto ten finger slots and one pen slot. Each slot has its own
 * DrawingState and a BrushContext built once over it. take and find turn ids into slots, press and
 * lift keep downCount_ in step with the down flags, and tick runs the shared timer handler once
 * for each down slot that animates.
 */
#include "drawing/Contacts.h"

#include "drawing/Brushes.h"

Contacts::Contacts(DrawingSurface &surface, Timer &timer, RandomSource &random, const StampImages &stamps)
{
    // Reserved for all eleven slots, so the loop below allocates once.
    contexts_.reserve(slots_.size());
    for (Slot &slot : slots_)
        contexts_.push_back(BrushContext{surface, slot.state, timer, random, stamps});
}

int Contacts::take(int id)
{
    // A duplicate press of an id already down yields no slot.
    if (find(id) >= 0)
        return -1; // a second press of a point already down is none
    // Only the finger slots are searched, so the pen slot is never handed to a touch id.
    for (int i = 0; i < kFingers; ++i) {
        Slot &slot = slots_[std::size_t(i)];
        if (!slot.down) {
            slot.id = id;
            return i;
        }
    }
    return -1;
}

int Contacts::find(int id) const
{
    for (int i = 0; i < kFingers; ++i)
        if (slots_[std::size_t(i)].down && slots_[std::size_t(i)].id == id)
            return i;
    return -1;
}

BrushContext &Contacts::press(int slot, const DrawingState &brush)
{
    Slot &s = slots_[std::size_t(slot)];
    // Counted only on the change from up to down, so pressing a slot that is already down leaves
    // downCount_ unchanged.
    if (!s.down)
        ++downCount_;
    s.down = true;
    // The brush is copied in, so later brush changes elsewhere do not reach a finger already down.
    s.state = brush;
    return contexts_[std::size_t(slot)];
}

void Contacts::lift(int slot)
{
    Slot &s = slots_[std::size_t(slot)];
    if (s.down)
        --downCount_;
    s.down = false;
    s.id = -1;
}

void Contacts::liftAll()
{
    for (int i = 0; i < kSlots; ++i)
        lift(i);
}

bool Contacts::animating() const
{
    if (downCount_ == 0)
        return false;
    for (const Slot &slot : slots_)
        if (slot.down && Animates(slot.state.DrawMode))
            return true;
    return false;
}

void Contacts::tick()
{
    if (downCount_ == 0)
        return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].down && Animates(slots_[i].state.DrawMode))
            CircleTimer_Timer(contexts_[i]);
}
