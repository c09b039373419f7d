#include "drawing/Brushes.h"

#include "drawing/BrushCatalogue.h"
#include "drawing/Figures.h"
#include "drawing/Ticks.h"

#include <iterator>

namespace {

using Figure = void (*)(BrushContext &);

// What a press or a drag does: draw a figure at once, or arm the effect timer.
struct Action
{
    Figure draw = nullptr;
    int armMs = 0;
};

constexpr Action draw(Figure f) { return {f, 0}; }
constexpr Action arm(int ms) { return {nullptr, ms}; }

struct Mode
{
    DrawModes mode;
    Action press;
    Action move;
    Figure tick; // nothing for the modes that do not animate
};

// How each brush of the catalogue draws, one row per DrawMode in its order,
// so that a mode finds its row by number.
constexpr Mode kModes[] = {
    {Bubbles, draw(figures::disc), arm(10), ticks::bubbles},
    {Blocks, draw(figures::square), arm(10), ticks::blocks},
    {ThickBurst, arm(10), arm(10), ticks::thickBurst},
    {ThinBurst, arm(1), arm(1), ticks::thinBurst},
    {Triangles, arm(10), arm(10), ticks::triangles},
    {Stamp0, draw(figures::stamp), arm(30), ticks::stamp},
    {Stamp1, draw(figures::stamp), arm(30), ticks::stamp},
    {Stamp2, draw(figures::stamp), arm(30), ticks::stamp},
    {Spray, arm(1), arm(1), ticks::spray},
    {RainbowRings, draw(figures::rings), draw(figures::ringsShown), nullptr},
    {Eraser, draw(figures::eraseSquare), draw(figures::eraseSquare), nullptr},
    {Pen, draw(figures::dot), draw(figures::dot), nullptr},
    {Hoops, draw(figures::hoop), arm(10), ticks::hoops},
};

constexpr bool everyBrushDrawsInItsRow()
{
    if (std::size(kModes) != kBrushes.size())
        return false;
    for (std::size_t i = 0; i < std::size(kModes); ++i)
        if (kModes[i].mode != DrawModes(i + 1) || !brush_checks::hasMode(kModes[i].mode))
            return false;
    return true;
}
static_assert(everyBrushDrawsInItsRow(), "one row for each brush of the catalogue, by mode");

const Mode *modeOf(std::int16_t drawMode)
{
    if (drawMode < 1 || std::size_t(drawMode) > std::size(kModes))
        return nullptr;
    return &kModes[drawMode - 1];
}

void carryOut(BrushContext &ctx, const Action &action)
{
    if (action.draw) {
        action.draw(ctx);
        return;
    }
    // Re-armed on every qualifying event, even when already running.
    ctx.CircleTimer.setInterval(action.armMs);
    ctx.CircleTimer.setEnabled(true);
}

// Stores the position for a left-button event; any other button state stops
// the animation and leaves the stored position alone.
bool takeLeftButton(BrushContext &ctx, std::int16_t button, float x, float y)
{
    if (button != LeftButton) {
        ctx.CircleTimer.setEnabled(false);
        return false;
    }
    ctx.state.LastX = x;
    ctx.state.LastY = y;
    return true;
}

} // namespace

void MouseDown(BrushContext &ctx, std::int16_t button, std::int16_t /*shift*/, float x, float y)
{
    if (!takeLeftButton(ctx, button, x, y))
        return;
    const DrawingSurface::Painting onePainter(ctx.surface);
    if (const Mode *mode = modeOf(ctx.state.DrawMode))
        carryOut(ctx, mode->press);
}

void MouseMove(BrushContext &ctx, std::int16_t button, std::int16_t /*shift*/, float x, float y)
{
    if (!takeLeftButton(ctx, button, x, y))
        return;
    const DrawingSurface::Painting onePainter(ctx.surface);
    if (const Mode *mode = modeOf(ctx.state.DrawMode))
        carryOut(ctx, mode->move);
}

void CircleTimer_Timer(BrushContext &ctx)
{
    PickRandomColor(ctx);
    ctx.surface.FillColor = ctx.state.DrawColor;
    const Mode *mode = modeOf(ctx.state.DrawMode);
    // Every figure of the tick through one painter (thirty dots of spray,
    // five lines of a burst, three sides of a triangle).
    const DrawingSurface::Painting onePainter(ctx.surface);
    if (mode && mode->tick)
        mode->tick(ctx);
}

bool Animates(std::int16_t drawMode)
{
    const Mode *mode = modeOf(drawMode);
    return mode && mode->tick;
}
