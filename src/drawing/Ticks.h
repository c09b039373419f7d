#pragma once
// What one tick of the effect timer scatters around (LastX, LastY), by mode.
#include "drawing/BrushContext.h"

namespace ticks {
void bubbles(BrushContext &ctx);
void blocks(BrushContext &ctx);
void thickBurst(BrushContext &ctx);
void thinBurst(BrushContext &ctx);
void triangles(BrushContext &ctx);
void stamp(BrushContext &ctx);
void spray(BrushContext &ctx);
void hoops(BrushContext &ctx);
} // namespace ticks
