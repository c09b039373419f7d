#pragma once
// Everything a brush may touch, handed to it in one place: the canvas, the
// drawing state, the effect timer, the random source and the stamps. Brushes
// never see a widget.
#include "drawing/DrawingState.h"
#include "picture/DrawingSurface.h"
#include "platform/Random.h"
#include "platform/Timer.h"

struct BrushContext
{
    DrawingSurface &surface;
    DrawingState &state;
    Timer &CircleTimer;
    RandomSource &random;
    const StampImages &stamps;
};

// Replaces DrawColor with one of ten fixed colours, never the canvas's
// background colour. Each attempt draws exactly one random number.
void PickRandomColor(BrushContext &ctx);

// The colour table the picker chooses from, indexed by n - 1.
extern const std::array<OleColor, 10> kRandomColours;
