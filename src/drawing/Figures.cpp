#include "drawing/Figures.h"

#include "drawing/Offset.h"

#include <algorithm>
#include <vector>

namespace figures {

namespace {
// A square of side s centred on the pointer, in the given colour. The corners
// are worked out in double and handed over as single precision.
void centredBox(BrushContext &ctx, OleColor colour)
{
    const double x = ctx.state.LastX;
    const double y = ctx.state.LastY;
    const double half = ctx.state.DrawSize / 2.0;
    ctx.surface.Box(float(x - half), float(y - half), float(x + half), float(y + half), colour);
}

void ringLoop(BrushContext &ctx)
{
    ctx.surface.DrawWidth = 2;
    ctx.surface.FillStyle = 1;
    // Up to a thousand rings, a fraction of a pixel apart, on every move: the
    // colours are picked ring by ring as before, then the surface draws them
    // all in one pass, each pixel written once, so a drag keeps up with the
    // pointer.
    const float size = float(ctx.state.DrawSize);
    std::vector<float> radii;
    std::vector<OleColor> colours;
    radii.reserve(std::size_t(std::max(ctx.state.DrawSize, 0) / 2 + 1));
    colours.reserve(radii.capacity());
    for (float r = 1; r <= size; r += 2) {
        radii.push_back(r);
        colours.push_back(ctx.state.DrawColor);
        PickRandomColor(ctx);
    }
    ctx.surface.Rings(ctx.state.LastX, ctx.state.LastY, radii, colours);
}
} // namespace

void disc(BrushContext &ctx)
{
    PickRandomColor(ctx);
    ctx.surface.FillColor = ctx.state.DrawColor;
    ctx.surface.Circle(ctx.state.LastX, ctx.state.LastY, float(ctx.state.DrawSize), ctx.state.DrawColor);
}

void square(BrushContext &ctx)
{
    PickRandomColor(ctx);
    ctx.surface.FillColor = ctx.state.DrawColor;
    centredBox(ctx, ctx.state.DrawColor);
}

void eraseSquare(BrushContext &ctx)
{
    ctx.surface.FillColor = ctx.surface.BackColor();
    centredBox(ctx, ctx.surface.BackColor());
}

void dot(BrushContext &ctx)
{
    ctx.surface.FillColor = ctx.state.DrawColor;
    ctx.surface.Circle(ctx.state.LastX, ctx.state.LastY, float(ctx.state.DrawSize / 4.0), ctx.state.DrawColor);
}

void hoop(BrushContext &ctx)
{
    ctx.surface.FillStyle = 1;
    PickRandomColor(ctx);
    ctx.surface.DrawWidth = 2;
    ctx.surface.Circle(ctx.state.LastX, ctx.state.LastY, float(ctx.state.DrawSize / 2.0), ctx.state.DrawColor);
    ctx.surface.FillStyle = 0;
}

void rings(BrushContext &ctx)
{
    ringLoop(ctx);
    ctx.surface.FillStyle = 0;
}

void ringsShown(BrushContext &ctx)
{
    ringLoop(ctx);
    ctx.surface.Refresh();
    ctx.surface.FillStyle = 0;
}

void stamp(BrushContext &ctx)
{
    const auto i = std::size_t(ctx.state.DrawMode - Stamp0);
    const QImage &picture = ctx.stamps.picture[i];
    const QImage &mask = ctx.stamps.mask[i];
    const std::int32_t w = roundToInt32(picture.width());
    const std::int32_t h = roundToInt32(picture.height());
    const std::int32_t x = roundToInt32(ctx.state.LastX);
    const std::int32_t y = roundToInt32(ctx.state.LastY);
    ctx.surface.BitBlt(x, y, w, h, mask, DrawingSurface::RasterOp::And);
    ctx.surface.BitBlt(x, y, w, h, picture, DrawingSurface::RasterOp::Or);
    ctx.surface.Refresh();
}

} // namespace figures
