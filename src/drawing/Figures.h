#pragma once
// The figures a press or a drag draws at once under the pointer, at (LastX, LastY).
#include "drawing/BrushContext.h"

namespace figures {
void disc(BrushContext &ctx);          // Bubbles
void square(BrushContext &ctx);        // Blocks
void eraseSquare(BrushContext &ctx);   // Eraser
void dot(BrushContext &ctx);           // Pen
void hoop(BrushContext &ctx);          // Hoops
void rings(BrushContext &ctx);         // RainbowRings, on a press
void ringsShown(BrushContext &ctx);    // RainbowRings, on a drag
void stamp(BrushContext &ctx);         // Stamp 0..2
} // namespace figures
