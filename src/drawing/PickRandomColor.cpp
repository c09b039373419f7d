#include "drawing/BrushContext.h"

#include <cmath>

const std::array<OleColor, 10> kRandomColours = {
    0x000000FF, // red
    0x000080FF, // orange
    0x0000FFFF, // yellow
    0x0000C000, // green
    0x00C0C000, // teal
    0x00FF0000, // blue
    0x00C000C0, // purple
    0x00FFFFFF, // white
    0x00000000, // black
    0x00C0C0FF, // light pink
};

void PickRandomColor(BrushContext &ctx)
{
    // At most one table colour can equal the background, so this ends.
    for (;;) {
        const float r = ctx.random.next();
        const float n = float(std::floor(double(r) * 10 + 1));
        for (int i = 1; i <= 10; ++i) {
            if (n == float(i)) {
                ctx.state.DrawColor = kRandomColours[std::size_t(i - 1)];
                break;
            }
        }
        if (ctx.state.DrawColor != ctx.surface.BackColor())
            return;
    }
}
