// Checks the pictures compiled in from assets/assets.qrc.
//
// Stamping ANDs the mask onto the canvas and then ORs the picture over it, so
// the canvas around a figure only stays untouched if the mask is exactly black
// or white and the picture is exactly black wherever the mask is white. A
// redrawn stamp that breaks this would tint the child's drawing around every
// stamp, which is easy to miss by eye, hence the pixel-by-pixel checks.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <ostream>
#include <string>

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;

// Stamps are opaque; compare colours only, whatever the loaded format.
QRgb colourAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Sizes as "WxH" text, so a mismatch reads plainly in the failure message.
std::string dims(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

class StampTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        picture_ = QImage(QStringLiteral(":/stamps/ufo%1.png").arg(GetParam()));
        mask_ = QImage(QStringLiteral(":/stamps/mask%1.png").arg(GetParam()));
        ASSERT_FALSE(picture_.isNull()) << "stamp picture missing from resources";
        ASSERT_FALSE(mask_.isNull()) << "stamp mask missing from resources";
    }

    QImage picture_;
    QImage mask_;
};

TEST_P(StampTest, PictureAndMaskAreOpaque26x25)
{
    EXPECT_EQ(dims(picture_.size()), "26x25");
    EXPECT_EQ(dims(mask_.size()), "26x25");
    EXPECT_FALSE(picture_.hasAlphaChannel());
    EXPECT_FALSE(mask_.hasAlphaChannel());
}

TEST_P(StampTest, MaskIsOnlyPureBlackOrPureWhite)
{
    int strayPixels = 0;
    for (int y = 0; y < mask_.height(); ++y)
        for (int x = 0; x < mask_.width(); ++x) {
            const QRgb c = colourAt(mask_, x, y);
            if (c != kBlack && c != kWhite) {
                ADD_FAILURE() << "mask pixel (" << x << ", " << y << ") is " << std::hex << c;
                if (++strayPixels == 5)
                    return;
            }
        }
}

TEST_P(StampTest, PictureIsBlackWhereverMaskIsWhite)
{
    ASSERT_EQ(dims(picture_.size()), dims(mask_.size()));
    int strayPixels = 0;
    for (int y = 0; y < mask_.height(); ++y)
        for (int x = 0; x < mask_.width(); ++x) {
            if (colourAt(mask_, x, y) != kWhite)
                continue;
            const QRgb c = colourAt(picture_, x, y);
            if (c != kBlack) {
                ADD_FAILURE() << "picture pixel (" << x << ", " << y << ") outside the figure is "
                              << std::hex << c;
                if (++strayPixels == 5)
                    return;
            }
        }
}

TEST_P(StampTest, FigureIsVisibleAndLeavesCanvasAroundIt)
{
    ASSERT_EQ(dims(picture_.size()), dims(mask_.size()));
    int figurePixels = 0;
    int colouredFigurePixels = 0;
    for (int y = 0; y < mask_.height(); ++y)
        for (int x = 0; x < mask_.width(); ++x) {
            if (colourAt(mask_, x, y) != kBlack)
                continue;
            ++figurePixels;
            if (colourAt(picture_, x, y) != kBlack)
                ++colouredFigurePixels;
        }
    const int allPixels = mask_.width() * mask_.height();
    EXPECT_GT(figurePixels, 0) << "mask has no figure";
    EXPECT_LT(figurePixels, allPixels) << "mask covers the whole stamp";
    // A figure of mostly black pixels would stamp an invisible hole.
    EXPECT_GT(colouredFigurePixels, figurePixels / 2);
}

INSTANTIATE_TEST_SUITE_P(AllStamps, StampTest, ::testing::Values(0, 1, 2));

struct SizedAsset {
    const char* path; // without ".png"
    int width;
    int height;
    bool hasDoubleSize; // an "@2x" twin for HiDPI screens
};

std::ostream& operator<<(std::ostream& os, const SizedAsset& asset)
{
    return os << asset.path;
}

class AssetSizeTest : public ::testing::TestWithParam<SizedAsset> {};

TEST_P(AssetSizeTest, LoadsWithExactSize)
{
    const SizedAsset& a = GetParam();
    const QString base = QStringLiteral(":/") + QLatin1String(a.path);

    const QImage image(base + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull()) << a.path << " missing from resources";
    EXPECT_EQ(dims(image.size()), dims(QSize(a.width, a.height)));

    if (a.hasDoubleSize) {
        const QImage twice(base + QStringLiteral("@2x.png"));
        ASSERT_FALSE(twice.isNull()) << a.path << "@2x missing from resources";
        EXPECT_EQ(dims(twice.size()), dims(QSize(2 * a.width, 2 * a.height)));
    }
}

const SizedAsset kSizedAssets[] = {
    {"icons/main16", 16, 16, false},       {"icons/main32", 32, 32, false},
    {"icons/main64", 64, 64, false},       {"icons/main128", 128, 128, false},
    {"icons/about16", 16, 16, false},      {"icons/about32", 32, 32, false},
    {"effects/effect0", 28, 22, true},     {"effects/effect1", 21, 23, true},
    {"effects/effect2", 27, 23, true},     {"effects/effect3", 17, 21, true},
    {"effects/effect4", 20, 21, true},     {"effects/effect5", 29, 28, true},
    {"effects/effect6", 29, 28, true},     {"effects/effect7", 32, 32, true},
    {"effects/effect8", 32, 32, true},     {"effects/effect9", 30, 27, true},
    {"products/product1", 137, 120, false}, {"products/product2", 154, 113, false},
    {"products/product3", 166, 110, false}, {"products/product4", 157, 99, false},
};

INSTANTIATE_TEST_SUITE_P(AllSizedAssets, AssetSizeTest, ::testing::ValuesIn(kSizedAssets),
                         [](const ::testing::TestParamInfo<SizedAsset>& info) {
                             std::string name = info.param.path;
                             for (char& c : name)
                                 if (c == '/')
                                     c = '_';
                             return name;
                         });

} // namespace
