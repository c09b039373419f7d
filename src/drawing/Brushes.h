#pragma once
// The pointer handlers of the canvas and the effect timer's tick.
#include "drawing/BrushContext.h"

#include <cstdint>

void MouseDown(BrushContext &ctx, std::int16_t button, std::int16_t shift, float x, float y);
void MouseMove(BrushContext &ctx, std::int16_t button, std::int16_t shift, float x, float y);
void CircleTimer_Timer(BrushContext &ctx);
// Whether a mode draws anything on the effect timer's tick.
bool Animates(std::int16_t drawMode);
