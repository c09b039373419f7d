// Rainbow rings in one pass over the disc: pixel for pixel the picture that
// drawing each ring in turn by the ring rule gives, wherever the rings fall.
#include "BrushFixture.h"
#include "drawing/Brushes.h"
#include "picture/RingFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <sstream>
#include <vector>

namespace {

// The ring rule written out plainly: every ring in turn, over the pixels
// around it, each ring over the ones before it.
void referenceRings(QImage &image, QPointF centre, const std::vector<double> &radii, double penWidth,
                    const std::vector<std::uint32_t> &colours)
{
    const std::int64_t cx = std::llround(centre.x() * 256);
    const std::int64_t cy = std::llround(centre.y() * 256);
    for (std::size_t k = 0; k < radii.size(); ++k) {
        const double r = std::abs(radii[k]);
        const std::int64_t lo = std::llround(std::max(r - penWidth / 2, 0.0) * 256);
        const std::int64_t hi = std::llround((r + penWidth / 2) * 256);
        // Every pixel of the ring's bounding square, a pixel wider all round.
        const auto first = [](std::int64_t from) { return int(std::max<std::int64_t>(0, from / 256 - 2)); };
        const auto last = [](std::int64_t to, int size) { return int(std::min<std::int64_t>(size - 1, to / 256 + 2)); };
        for (int y = first(cy - hi); y <= last(cy + hi, image.height()); ++y) {
            auto *row = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
            for (int x = first(cx - hi); x <= last(cx + hi, image.width()); ++x) {
                const std::int64_t dx = std::int64_t(x) * 256 + 128 - cx;
                const std::int64_t dy = std::int64_t(y) * 256 + 128 - cy;
                const std::int64_t d2 = dx * dx + dy * dy;
                if (lo * lo <= d2 && d2 < hi * hi)
                    row[x] = colours[k];
            }
        }
    }
}

// Where two images differ: how many pixels, and the first one.
std::string difference(const QImage &a, const QImage &b)
{
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first << " first at (" << x << ", " << y << "): " << std::hex << a.pixel(x, y) << " vs " << b.pixel(x, y);
    return std::to_string(count) + " pixels differ;" + first.str();
}

// A background no ring colour matches, so every untouched pixel shows.
QImage patterned(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, 77));
    return image;
}

struct RingCase
{
    const char *name;
    QPointF centre;   // device pixels, on a 160 x 120 image
    double first;     // radius of the first ring
    double step;      // added for each further ring (negative: shrinking rings)
    int count;
    double penWidth;
};

constexpr double kTwipRing = 2.0 / 15; // rings of 1, 3, 5 ... twips at 15 twips a pixel

const RingCase kRingCases[] = {
    {"PixelUnitRingsClippedTopAndBottom", {80.5, 60.25}, 1, 2, 40, 2},
    {"DenseRingsClippedAtEveryEdge", {70.3, 50.7}, 1.0 / 15, kTwipRing, 1000, 2},
    {"ClippedAtTheLeftEdge", {3.2, 60}, 1.0 / 15, kTwipRing, 300, 2},
    {"ClippedAtTheRightEdge", {158.9, 60.4}, 1.0 / 15, kTwipRing, 300, 2},
    {"ClippedAtTheTopEdge", {80, 1.5}, 1.0 / 15, kTwipRing, 300, 2},
    {"ClippedAtTheBottomEdge", {80.75, 119.2}, 1.0 / 15, kTwipRing, 300, 2},
    {"CentredOnTheCorner", {0, 0}, 1, 2, 50, 2},
    {"CentreOutsideAboveLeft", {-30.6, -12.2}, 1.0 / 15, kTwipRing, 1000, 2},
    {"CentreOutsideBelowRight", {200.1, 150.9}, 1.0 / 15, kTwipRing, 1000, 2},
    {"CentreFarOutsideMissesTheImage", {1000, -800}, 1, 2, 100, 2},
    {"WidePenOnADoubleDensityScreen", {60.25, 70.5}, 2.0 / 15, 2 * kTwipRing, 500, 4},
    {"OneRing", {40.5, 40.5}, 10, 0, 1, 2},
    {"ThinPenLeavesGaps", {90, 60}, 0.5, 3, 30, 1},
    {"ShrinkingRingsDrawnInTheirOrder", {80, 60}, 80, -2, 40, 2},
    {"RingsAHairApartOnTopOfEachOther", {80.2, 60.7}, 30, 1e-12, 20, 3},
};

class RingRule : public ::testing::TestWithParam<RingCase>
{
};

TEST_P(RingRule, OnePassEqualsTheRingByRingReference)
{
    const RingCase c = GetParam();
    std::vector<double> radii;
    std::vector<std::uint32_t> colours;
    std::mt19937 pick(7);
    for (int k = 0; k < c.count; ++k) {
        radii.push_back(c.first + k * c.step);
        colours.push_back(toPixel(kRandomColours[pick() % kRandomColours.size()]));
    }
    QImage fast = patterned(QSize(160, 120));
    QImage expected = fast;
    ringfill::draw(fast, c.centre, radii, c.penWidth, colours);
    referenceRings(expected, c.centre, radii, c.penWidth, colours);
    EXPECT_TRUE(fast == expected) << difference(fast, expected);
    if (std::string_view(c.name) != "CentreFarOutsideMissesTheImage") {
        EXPECT_FALSE(fast == patterned(fast.size())) << "the rings must show";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RingRule, ::testing::ValuesIn(kRingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The brush itself: DrawSize 2000 in twips, 1000 rings whose colours come from
// the picks in order, the first in the colour found on entry.
class RainbowBrush : public ::testing::Test
{
protected:
    BrushFixture f;
    std::vector<OleColor> picked; // the colour each pick settles on, in order

    void SetUp() override
    {
        f.surface.setScaleMode(DrawingSurface::Twips);
        f.state.DrawMode = RainbowRings;
        f.state.DrawSize = 2000;
        f.state.DrawColor = 0x00C0C0FF;
    }

    // 1000 picks in a scrambled order, some landing on the white background
    // first and so taking a second number.
    void scriptPicks()
    {
        std::mt19937 gen(11);
        for (int i = 0; i < 1000; ++i) {
            int entry = int(gen() % 10) + 1;
            if (entry == 8) { // white: the background, picked again
                f.random.push(colourPick(8));
                entry = 3;
            }
            f.random.push(colourPick(entry));
            picked.push_back(kRandomColours[std::size_t(entry - 1)]);
        }
    }

    QImage expectedAfter(const QImage &before, float x, float y, OleColor entryColour) const
    {
        QImage expected = before;
        std::vector<double> radii;
        std::vector<std::uint32_t> colours;
        const QPointF centre = f.surface.toPixels(x, y);
        for (int k = 0; k < 1000; ++k) {
            radii.push_back(std::abs(float(2 * k + 1) * f.surface.pixelsPerUnitX()));
            colours.push_back(toPixel(k == 0 ? entryColour : picked[std::size_t(k - 1)]));
        }
        referenceRings(expected, centre, radii, 2, colours);
        return expected;
    }
};

TEST_F(RainbowBrush, DragDrawsTheReferenceRingsInThePickedColours)
{
    // Centre, clipped at each edge, and off the canvas (400 x 300 pixels).
    const QPointF places[] = {{3000, 2250}, {150, 2250}, {5950, 2250}, {3000, 40}, {3000, 4480}, {-900, -600}, {6600, 4900}};
    for (QPointF at : places) {
        picked.clear();
        scriptPicks();
        const OleColor entry = f.state.DrawColor;
        const QImage expected = expectedAfter(f.surface.image(), float(at.x()), float(at.y()), entry);
        MouseMove(f.ctx, LeftButton, 0, float(at.x()), float(at.y()));
        EXPECT_TRUE(f.surface.image() == expected) << at.x() << ", " << at.y() << ": "
                                                   << difference(f.surface.image(), expected);
        EXPECT_EQ(f.state.DrawColor, picked.back()) << "the pick after the last ring stays";
        EXPECT_EQ(f.random.left(), 0u);
        EXPECT_EQ(f.surface.FillStyle, 0);
        EXPECT_EQ(f.surface.DrawWidth, 2);
    }
}

TEST_F(RainbowBrush, AnnouncesOneRectangleBeforeAnyPixelChangesAndTouchesNothingOutside)
{
    scriptPicks();
    const QImage before = f.surface.image();
    bool unchangedWhenAnnounced = false;
    std::vector<QRect> announced;
    f.surface.setDamageListener([&](const QRect &r) {
        announced.push_back(r);
        unchangedWhenAnnounced = f.surface.image() == before;
    });
    MouseDown(f.ctx, LeftButton, 0, 1000, 800);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(unchangedWhenAnnounced);
    const QRect r = announced.front();
    EXPECT_EQ(r.left(), 0) << "the largest ring, 133 pixels, reaches past the left edge";
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (f.surface.image().pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(r.contains(x, y)) << x << ", " << y;
            }
    EXPECT_GT(changed, 20000);
}

// However wide the pen, every limit stays a whole number that squares inside
// 64 bits. A pen wider than any screen makes each ring a disc out to its
// radius and beyond, so the last ring covering the image fills all of it; a
// pen of no width, or less, draws nothing.
TEST(RingFill, AnyPenWidthDrawsByTheRuleWithoutOverflow)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Case
    {
        std::vector<double> radii;
        double penWidth;
        int fills; // the ring whose colour fills the image, -1: nothing drawn
    };
    const Case cases[] = {
        {{1, 30, 100}, 1e10, 2},
        {{1, 30, 100}, 1e300, 2},
        {{1, 30, 100}, kMax, 2},
        {{1, 30, 100}, 2 * ringfill::kMaxPenWidth + 0.5, 2},
        {{100, 1, 30}, 1e10, 2}, // out of order: ring by ring
        {{1, 1e300}, kMax, 0},   // the far ring's inside reaches past the image
        {{1, 30, 100}, 0, -1},
        {{1, 30, 100}, -1e10, -1},
        {{1, 30, 100}, -kMax, -1},
    };
    const std::vector<std::uint32_t> colours{0xFF102030u, 0xFF405060u, 0xFF708090u};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.penWidth << ", " << c.radii.size() << " rings from "
                                          << c.radii.front());
        QImage image = patterned(QSize(160, 120));
        const QImage before = image.copy();
        const std::span<const std::uint32_t> ringColours(colours.data(), c.radii.size());
        const QRectF reach = ringfill::bounds(QPointF(80.5, 60.25), c.radii, c.penWidth);
        EXPECT_TRUE(std::isfinite(reach.width()) && std::isfinite(reach.height()));
        ringfill::draw(image, QPointF(80.5, 60.25), c.radii, c.penWidth, ringColours);
        if (c.fills < 0) {
            EXPECT_TRUE(image == before) << difference(image, before);
            continue;
        }
        EXPECT_TRUE(reach.contains(QRectF(image.rect())));
        QImage filled(image.size(), QImage::Format_RGB32);
        filled.fill(colours[std::size_t(c.fills)]);
        EXPECT_TRUE(image == filled) << difference(image, filled);
    }
}

} // namespace
