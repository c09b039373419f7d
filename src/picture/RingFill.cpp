#include "picture/RingFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ringfill {

namespace {
double clampRadius(double r)
{
    return std::min(std::abs(r), kMaxRadius);
}

double clampPenWidth(double w)
{
    return std::clamp(w, 0.0, kMaxPenWidth);
}

std::int64_t toSub(double length)
{
    return std::llround(length * double(kSub));
}

// The squared inner and outer limits of each ring, in squared sub-pixels.
struct Limits
{
    std::vector<std::int64_t> inner2, outer2;
};

Limits limitsOf(std::span<const double> radii, double penWidth)
{
    Limits l;
    l.inner2.reserve(radii.size());
    l.outer2.reserve(radii.size());
    const double half = penWidth / 2;
    for (double radius : radii) {
        const double r = clampRadius(radius);
        const std::int64_t lo = toSub(std::max(r - half, 0.0));
        const std::int64_t hi = toSub(r + half);
        l.inner2.push_back(lo * lo);
        l.outer2.push_back(hi * hi);
    }
    return l;
}

// Rings whose limits both grow with k: the last ring covering a pixel is the
// last one whose inner limit it reaches, if it is also inside that ring's
// outer limit. Each pixel guesses that ring from its distance and settles it
// with whole-number comparisons.
void drawNested(QImage &image, std::int64_t cx, std::int64_t cy, const Limits &l, std::span<const double> radii,
                double penWidth, std::span<const std::uint32_t> colours, QRect area)
{
    const int n = int(l.inner2.size());
    const std::int64_t outerMax = l.outer2.back();
    // Inner limit of ring k, unsquared, is about first + k * step sub-pixels.
    const float first = float((clampRadius(radii.front()) - penWidth / 2) * double(kSub));
    const double step = n > 1 ? (clampRadius(radii.back()) - clampRadius(radii.front())) * double(kSub) / (n - 1) : 0;
    const float perStep = step > 0 ? float(1 / step) : 0;
    const std::int64_t *inner2 = l.inner2.data();
    const std::int64_t *outer2 = l.outer2.data();

    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::int64_t dy = std::int64_t(y) * kSub + kSub / 2 - cy;
        const std::int64_t dy2 = dy * dy;
        if (dy2 >= outerMax)
            continue;
        // Only the chord of the outermost ring can hold ring pixels.
        const double reach = std::sqrt(double(outerMax - dy2)) + 1;
        const int x0 = std::max(area.left(), int(std::floor((double(cx) - reach) / double(kSub))) - 1);
        const int x1 = std::min(area.right(), int(std::ceil((double(cx) + reach) / double(kSub))) + 1);
        auto *row = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const std::int64_t dx = std::int64_t(x) * kSub + kSub / 2 - cx;
            const std::int64_t d2 = dx * dx + dy2;
            if (d2 >= outerMax)
                continue;
            // A single-precision root is plenty for a guess, and the guess
            // is turned into a whole number without a call to floor().
            int k = n - 1;
            if (perStep > 0) {
                const float guess = (std::sqrt(float(d2)) - first) * perStep;
                k = !(guess >= 0) ? -1 : guess >= float(n - 1) ? n - 1 : int(guess);
            }
            while (k + 1 < n && inner2[k + 1] <= d2)
                ++k;
            while (k >= 0 && inner2[k] > d2)
                --k;
            if (k >= 0 && d2 < outer2[k])
                row[x] = colours[std::size_t(k)];
        }
    }
}
} // namespace

QRectF bounds(QPointF centre, std::span<const double> radii, double penWidth)
{
    penWidth = clampPenWidth(penWidth);
    double outer = 0;
    for (double r : radii)
        outer = std::max(outer, clampRadius(r));
    outer += penWidth / 2 + 1;
    return QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
}

void draw(QImage &image, QPointF centre, std::span<const double> radii, double penWidth,
          std::span<const std::uint32_t> colours)
{
    const std::size_t n = std::min(radii.size(), colours.size());
    if (n == 0 || image.isNull() || image.depth() != 32)
        return;
    radii = radii.first(n);
    colours = colours.first(n);
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(penWidth) ||
        !std::all_of(radii.begin(), radii.end(), [](double r) { return std::isfinite(r); }))
        return;
    penWidth = clampPenWidth(penWidth);
    // Clip in floating point first: a centre far off the image then never
    // reaches the whole-number arithmetic.
    const QRectF reach = bounds(centre, radii, penWidth);
    auto clampTo = [](double v, int size) { return int(std::clamp(v, -1.0, double(size))); };
    const QRect area = QRect(QPoint(clampTo(std::floor(reach.left()), image.width()),
                                    clampTo(std::floor(reach.top()), image.height())),
                             QPoint(clampTo(std::ceil(reach.right()), image.width()),
                                    clampTo(std::ceil(reach.bottom()), image.height())))
                           .intersected(image.rect());
    if (area.isEmpty())
        return;
    const std::int64_t cx = toSub(centre.x());
    const std::int64_t cy = toSub(centre.y());

    const bool nested = std::is_sorted(radii.begin(), radii.end(),
                                       [](double a, double b) { return clampRadius(a) < clampRadius(b); });
    if (nested) {
        drawNested(image, cx, cy, limitsOf(radii, penWidth), radii, penWidth, colours, area);
        return;
    }
    // Rings out of order: one at a time, each still in one pass.
    for (std::size_t k = 0; k < n; ++k)
        drawNested(image, cx, cy, limitsOf(radii.subspan(k, 1), penWidth), radii.subspan(k, 1), penWidth,
                   colours.subspan(k, 1), area);
}

} // namespace ringfill
