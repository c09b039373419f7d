#pragma once
// Everything a drawing goes on from, as a recipe's segment holds it: taken
// from the running drawing when a sheet's recipe begins, and given back to
// a replay's drawing when it reaches that segment. One table pairs each
// field of the segment with where it lives, and both ways read it, so a
// field recorded is a field replayed.
#include "drawing/DrawingState.h"
#include "keeping/Recipe.h"
#include "picture/DrawingSurface.h"
#include "platform/Random.h"

namespace segmentstate {

// The state of now; the random source starts afresh here, from the seed
// the segment carries.
recipe::State capture(DrawingSurface &surface, DrawingState &state, RandomSource &random);

// Puts the drawing where the segment says. The canvas's image size and its
// paper colour are not touched: they are the canvas's own, given when it is
// made (see DrawingSession::Sheet::of).
void restore(const recipe::State &segment, DrawingSurface &surface, DrawingState &state, ClockRandom &random);

} // namespace segmentstate
