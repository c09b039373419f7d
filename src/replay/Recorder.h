#pragma once
// Writes down, while the child draws, what makes each sheet's picture: the
// recipe (see keeping/Recipe.h) that replays it. It is told of every input
// at the point where it enters the picture; a tick costs one count, so
// recording never slows a brush down. Each sheet (see History) has a recipe
// of its own: a sheet the canvas comes back to (by undo or redo) goes on
// from the state of the moment it came back.
#include "drawing/Contacts.h"
#include "drawing/DrawingState.h"
#include "keeping/Recipe.h"
#include "picture/Picture.h"
#include "platform/Random.h"

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <map>

class Recorder final : public recipe::Source
{
public:
    using Clock = std::function<qint64()>; // milliseconds

    // clock: a steady one unless a test scripts it.
    Recorder(Picture &picture, DrawingState &state, RandomSource &random, Clock clock = {});

    // From here on the canvas shows the child's picture. Nothing is recorded
    // when the random source cannot be seeded anew.
    void start();
    bool recording() const { return on_; }

    // One tick of the effect timer: only counted.
    void tick()
    {
        ++ticks_;
    }
    // A press or move, before the brush handler sees it.
    void press(std::int16_t buttons, float x, float y);
    void move(std::int16_t buttons, float x, float y);
    // A finger by its slot, or the pen with the size it draws at, before
    // the brush sees it.
    void touch(ContactPhase phase, int slot, bool mouseAnimates, float x, float y);
    void pen(ContactPhase phase, bool eraserEnd, std::int32_t drawSize, bool mouseAnimates, float x, float y);
    // After the panel changed the brush (mode, colour, unit) or its size.
    void brushChosen();
    void sizeChosen();
    // After a swatch or "Clear" wiped the canvas, or a picture was put on it.
    void backChosen();
    void cleared();
    void picturePut();
    // After undo or redo; moved: whether anything was taken back or put back.
    void undone(bool moved);
    void redone(bool moved);
    // After the canvas took a new size.
    void resized();

    recipe::Recording recipeOf(int sheet) override;

private:
    struct Sheet
    {
        recipe::Writer writer;
        std::vector<std::shared_ptr<const recipe::PlacedImage>> pictures;
        qint64 lastMs = 0;
        bool replayable = true;
    };

    // Before each event: any ticks go to the sheet they ran on, and a sheet
    // the canvas has just come to begins with everything to go on from.
    // wipes: the event covers the whole canvas, so a sheet met for the first
    // time needs nothing from before it.
    Sheet *enter(bool wipes);
    void flushTicks();
    std::uint32_t sinceLast(Sheet &s);
    // Everything to go on from; the random source starts afresh here.
    recipe::State stateNow();

    Picture &picture_;
    DrawingState &state_;
    RandomSource &random_;
    Clock clock_;
    QElapsedTimer elapsed_;
    bool on_ = false;
    std::map<int, Sheet> sheets_;
    int current_ = -1;
    std::uint32_t ticks_ = 0;
};
