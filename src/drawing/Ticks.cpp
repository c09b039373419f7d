/*
 * Scatters one tick's figures around the last pointer position. Each offset pair draws two random
 * numbers, x first and then y, through scatterOffset, and the y offset is held as a 16-bit
 * integer. Bubbles, blocks, triangles and hoops draw in the colour the timer handler has just
 * picked. Bursts and spray pick again between figures, so the order of random draws is fixed for
 * each figure.
 */
#include "drawing/Ticks.h"

#include "drawing/Offset.h"

namespace ticks {

namespace {
// One scatter offset pair: x from one random number, y from the very next.
struct Offsets
{
    double dx;
    std::int16_t dy;
};

Offsets offsetsFor(BrushContext &ctx, double halfSpan, double span)
{
    // x is drawn before y; swapping them would move every figure for the same random sequence.
    const float rx = ctx.random.next();
    const double dx = scatterOffset(rx, halfSpan, span);
    const float ry = ctx.random.next();
    return {dx, scatterOffset16(ry, halfSpan, span)};
}

// Half-span N, span 2N formed as a 32-bit integer.
Offsets offsetsN(BrushContext &ctx)
{
    const std::int32_t n = ctx.state.DrawSize;
    // With DrawSize 250, the half-span is 250 and the span 500, so the offsets run from -250 to
    // 249.
    return offsetsFor(ctx, double(n), double(n * 2));
}

void burst(BrushContext &ctx, int width)
{
    const std::int32_t n = ctx.state.DrawSize;
    const float x = ctx.state.LastX;
    const float y = ctx.state.LastY;
    for (int line = 1; line <= 5; ++line) {
        // A burst's span is 4N: with DrawSize 250, line ends land from -500 to 499 away on each
        // axis.
        const Offsets o = offsetsFor(ctx, double(n * 2), double(n * 4));
        ctx.surface.DrawWidth = width;
        // The first line takes the colour the timer picked; each pick after a line colours the
        // next one.
        ctx.surface.Line(x, y, float(double(x) + o.dx), y + o.dy, ctx.state.DrawColor);
        PickRandomColor(ctx);
    }
}
} // namespace

void bubbles(BrushContext &ctx)
{
    const Offsets o = offsetsN(ctx);
    ctx.surface.Circle(float(double(ctx.state.LastX) + o.dx), ctx.state.LastY + o.dy,
                       float(ctx.state.DrawSize), ctx.state.DrawColor);
}

void blocks(BrushContext &ctx)
{
    const Offsets o = offsetsN(ctx);
    // Halved in double, so an odd size keeps the half: 251 gives 125.5.
    const double half = ctx.state.DrawSize / 2.0;
    const double cx = double(ctx.state.LastX) + o.dx;
    const double cy = ctx.state.LastY + o.dy; // single + 16-bit, then widened
    ctx.surface.Box(float(cx - half), float(cy - half), float(cx + half), float(cy + half), ctx.state.DrawColor);
}

void thickBurst(BrushContext &ctx) { burst(ctx, 5); }
void thinBurst(BrushContext &ctx) { burst(ctx, 1); }

void triangles(BrushContext &ctx)
{
    const Offsets o = offsetsN(ctx);
    const double x = ctx.state.LastX;
    const float y = ctx.state.LastY;
    const OleColor c = ctx.state.DrawColor;
    // Right angle at A; each corner comes from LastX/LastY, the pen carries the path.
    ctx.surface.CurrentX = float(x + o.dx);
    ctx.surface.CurrentY = y + o.dy;
    ctx.surface.DrawWidth = 1;
    // B mirrors dx and C mirrors dy: around (100, 100) with dx 30 and dy -10, A is (130, 90), B is
    // (70, 90) and C is (130, 110).
    ctx.surface.LineTo(float(x - o.dx), y + o.dy, c); // to B
    ctx.surface.LineTo(float(x + o.dx), y - o.dy, c); // to C
    ctx.surface.LineTo(float(x + o.dx), y + o.dy, c); // back to A
}

void stamp(BrushContext &ctx)
{
    const auto k = std::size_t(ctx.state.DrawMode - Stamp0);
    const float dx = stampOffset(ctx.random.next());
    // The offset is truncated to a whole value, so a stamp moves between -10 and 9 pixels on each
    // axis.
    const auto dy = static_cast<std::int16_t>(stampOffset(ctx.random.next()));
    const std::int32_t x = roundToInt32(ctx.state.LastX + dx);
    const std::int32_t y = roundToInt32(ctx.state.LastY + dy);
    const QImage &mask = ctx.stamps.mask[k];
    const QImage &picture = ctx.stamps.picture[k];
    // The mask is ANDed first to black out the figure's area, then the picture is ORed into it; in
    // the other order the figure's colours would mix with the canvas.
    ctx.surface.BitBlt(x, y, roundToInt32(mask.width()), roundToInt32(mask.height()), mask,
                       DrawingSurface::RasterOp::And);
    ctx.surface.BitBlt(x, y, roundToInt32(picture.width()), roundToInt32(picture.height()), picture,
                       DrawingSurface::RasterOp::Or);
    ctx.surface.Refresh();
}

void spray(BrushContext &ctx)
{
    ctx.surface.DrawWidth = 2;
    for (int i = 1; i <= 30; ++i) {
        const Offsets o = offsetsN(ctx);
        ctx.surface.PSet(float(double(ctx.state.LastX) + o.dx), ctx.state.LastY + o.dy, ctx.state.DrawColor);
        // Dots 1 to 3 take the timer's colour, and a new colour comes after every third dot: ten
        // picks per tick.
        if (i % 3 == 0)
            PickRandomColor(ctx);
    }
}

void hoops(BrushContext &ctx)
{
    const std::int32_t n = ctx.state.DrawSize;
    ctx.surface.DrawWidth = 2;
    ctx.surface.FillStyle = 1;
    // The scatter is half the other brushes': DrawSize 250 gives offsets from -125 to 124, with
    // radius 125.
    const Offsets o = offsetsFor(ctx, n / 2.0, double(n));
    ctx.surface.Circle(float(double(ctx.state.LastX) + o.dx), ctx.state.LastY + o.dy, float(n / 2.0),
                       ctx.state.DrawColor);
    ctx.surface.FillStyle = 0;
}

} // namespace ticks
