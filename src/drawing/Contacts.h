#pragma once
// Fingers on a touchscreen and a tablet's pen, each drawing as a brush of its
// own beside the mouse: its own press, moves and last position, its own
// drawing state (so the random colours of one finger's bubbles are not the
// other's), and a share of every tick of the one effect timer. The slots are
// made once; nothing here allocates while drawing.
#include "drawing/BrushContext.h"

#include <array>
#include <cstdint>
#include <vector>

// Where a finger or the pen is in its touch of the canvas.
enum class ContactPhase : std::uint8_t { Press = 0, Move = 1, Lift = 2 };

class Contacts
{
public:
    static constexpr int kFingers = 10;
    // The pen has a slot of its own after the fingers: it is never taken by one.
    static constexpr int kPenSlot = kFingers;
    static constexpr int kSlots = kFingers + 1;

    Contacts(DrawingSurface &surface, Timer &timer, RandomSource &random, const StampImages &stamps);
    Contacts(const Contacts &) = delete;
    Contacts &operator=(const Contacts &) = delete;

    // The slot of a touch point the device names by `id`: a new one for a
    // press (the lowest free, so a replay that presses in the same order
    // gets the same slots), the one it holds for a move or a lift; -1 when
    // all ten are down, or the point is not one of them.
    int take(int id);
    int find(int id) const;
    void lift(int slot);
    // Every finger and the pen up at once: the canvas got another picture.
    void liftAll();

    // A slot pressed down, with the brush of the moment for its own.
    BrushContext &press(int slot, const DrawingState &brush);
    BrushContext &context(int slot) { return contexts_[std::size_t(slot)]; }
    const BrushContext &context(int slot) const { return contexts_[std::size_t(slot)]; }
    bool down(int slot) const { return slots_[std::size_t(slot)].down; }

    int downCount() const { return downCount_; }
    // Whether any slot that is down draws with a brush that animates.
    bool animating() const;

    // One tick of the effect timer under every slot down whose brush animates.
    void tick();

private:
    struct Slot
    {
        int id = -1;
        bool down = false;
        DrawingState state;
    };
    std::array<Slot, kSlots> slots_;
    std::vector<BrushContext> contexts_; // one per slot, each over its slot's state
    int downCount_ = 0;
};
