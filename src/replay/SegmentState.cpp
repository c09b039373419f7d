#include "replay/SegmentState.h"

namespace segmentstate {
namespace {

// Copies each pair one way: out of the drawing into the segment, or back.
struct Capture
{
    template <class Field, class Live>
    void plain(Field &field, Live &live) const
    {
        field = Field(live);
    }
    template <class Field, class Get, class Set>
    void property(Field &field, Get get, Set) const
    {
        field = Field(get());
    }
    template <class Field, class Get>
    void readOnly(Field &field, Get get) const
    {
        field = Field(get());
    }
};

struct Restore
{
    template <class Field, class Live>
    void plain(Field &field, Live &live) const
    {
        live = Live(field);
    }
    template <class Field, class Get, class Set>
    void property(Field &field, Get, Set set) const
    {
        set(field);
    }
    template <class Field, class Get>
    void readOnly(Field &, Get) const
    {
    }
};

// The one table. In the order a replay applies it: the canvas's size before
// its unit, the unit before positions in it.
template <class Way>
void pair(Way way, recipe::State &r, DrawingSurface &s, DrawingState &d, RandomSource &random,
          ClockRandom *seeded)
{
    way.property(r.client, [&] { return s.clientSize(); }, [&](QSize v) { s.setClientSize(v); });
    // A recipe without a user scale (none set when it was drawn) keeps the
    // canvas's own.
    way.property(
        r.userWidth, [&] { return s.userScale().width(); },
        [&](float) {
            if (r.userWidth > 0 && r.userHeight > 0) {
                s.setScaleWidth(r.userWidth);
                s.setScaleHeight(r.userHeight);
            }
        });
    way.readOnly(r.userHeight, [&] { return s.userScale().height(); });
    way.property(r.scaleMode, [&] { return s.ScaleMode(); }, [&](std::int32_t v) { s.setScaleMode(v); });
    way.plain(r.drawWidth, s.DrawWidth);
    way.plain(r.fillStyle, s.FillStyle);
    way.plain(r.fillColor, s.FillColor);
    way.plain(r.currentX, s.CurrentX);
    way.plain(r.currentY, s.CurrentY);
    way.plain(r.smooth, s.Smooth);
    way.plain(r.drawMode, d.DrawMode);
    way.plain(r.drawColor, d.DrawColor);
    way.plain(r.drawSize, d.DrawSize);
    way.plain(r.lastX, d.LastX);
    way.plain(r.lastY, d.LastY);
    // Given to the canvas when it is made.
    way.readOnly(r.image, [&] { return s.imageRect().size(); });
    way.readOnly(r.backColor, [&] { return s.BackColor(); });
    way.property(
        r.randomSeed, [&] { return random.reseed().value_or(0); },
        [&](std::uint32_t v) {
            if (seeded)
                seeded->seed(v);
        });
}

} // namespace

recipe::State capture(DrawingSurface &surface, DrawingState &state, RandomSource &random)
{
    recipe::State r;
    pair(Capture{}, r, surface, state, random, nullptr);
    return r;
}

void restore(const recipe::State &segment, DrawingSurface &surface, DrawingState &state, ClockRandom &random)
{
    recipe::State r = segment;
    pair(Restore{}, r, surface, state, random, &random);
}

} // namespace segmentstate
