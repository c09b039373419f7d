#pragma once
// Concentric rings drawn in one pass over the disc they cover.
//
// The ring rule. Lengths are measured in 1/256 of a device pixel: the centre
// is rounded to that grid, and a pixel stands for its own centre. A ring of
// radius R and pen width W covers the pixels whose squared distance d2 from
// the centre satisfies
//     lo * lo <= d2 < hi * hi,  lo = round(max(R - W/2, 0) * 256),  hi = round((R + W/2) * 256).
// Rings are drawn in order, each over the ones before it, so a pixel takes the
// colour of the last ring that covers it. All of it is whole-number arithmetic,
// so any way of walking the pixels gives the very same picture.
//
// Drawing hundreds of rings, a fraction of a pixel apart, one after another
// would touch each pixel hundreds of times; here each pixel finds its ring
// from its distance to the centre and is written once.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <span>

namespace ringfill {

// Sub-pixel steps per device pixel.
inline constexpr std::int64_t kSub = 256;

// Radii above this many device pixels are drawn as this: far beyond any
// screen, and it keeps every squared distance inside 64 bits.
inline constexpr double kMaxRadius = 1 << 22;
// Pen widths are held to [0, kMaxPenWidth] the same way: the outer limit of
// a ring then stays below 2^31 sub-pixels, its square inside 64 bits.
inline constexpr double kMaxPenWidth = kMaxRadius;

// Device-pixel rectangle the rings can touch (before clipping to the image).
QRectF bounds(QPointF centre, std::span<const double> radii, double penWidth);

// Draws ring k with radius radii[k] in pixel colour colours[k] (0xAARRGGBB),
// k = 0, 1, ..., onto image (an RGB32 or ARGB32 image, device pixels), by the
// rule above. radii and colours have the same length; the centre may lie
// anywhere, the image clips.
void draw(QImage &image, QPointF centre, std::span<const double> radii, double penWidth,
          std::span<const std::uint32_t> colours);

} // namespace ringfill
