// The promotion screen shown on the way out: its layout for any screen, and
// the window built from it.
#include "platform/Screen.h"
#include "windows/PromotionLayout.h"
#include "windows/QuorvelAd.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(PromotionLayout, A12000By9000ScreenPutsTheFirstPanelAt1076Point2And965)
{
    const PromotionLayout l = layOutPromotion(12000, 9000);
    EXPECT_FLOAT_EQ(l.Frame[0].Left, 1076.2f);
    EXPECT_FLOAT_EQ(l.Frame[0].Top, 965.0f);
    // The other three follow 2 % of a panel apart, opened up by the spread.
    EXPECT_FLOAT_EQ(l.Frame[1].Left, 6543.8f); // 1576.2 + 1.02 * 4380 + 500
    EXPECT_FLOAT_EQ(l.Frame[3].Top, 4509.7f);  // 465 + 1.02 * 2985 + 1000
    EXPECT_FLOAT_EQ(l.Label8.Left, 2392.5f);
    EXPECT_FLOAT_EQ(l.Label9.Top, 8532.0f);
    EXPECT_FLOAT_EQ(l.Command1.Left, 5227.5f);
    EXPECT_FLOAT_EQ(l.Image1.Left, -45.0f);
    EXPECT_FLOAT_EQ(l.Image1.Width, 12000.0f);
    EXPECT_FLOAT_EQ(l.Image1.Height, 9000.0f);
}

struct GridCase
{
    float height;
    float frame1Left, frame1Top, frame3Top;
};

// 9000 twips is a 600-pixel screen: the first height to get the roomier grid.
class PromotionGrid : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(PromotionGrid, CompactUpTo8999TwipsHighSpreadAbove)
{
    const GridCase c = GetParam();
    const PromotionLayout l = layOutPromotion(12000, c.height);
    EXPECT_FLOAT_EQ(l.Frame[0].Left, c.frame1Left);
    EXPECT_FLOAT_EQ(l.Frame[0].Top, c.frame1Top);
    EXPECT_FLOAT_EQ(l.Frame[2].Top, c.frame3Top);
}

INSTANTIATE_TEST_SUITE_P(Heights, PromotionGrid,
                         ::testing::Values(GridCase{8999, 1576.2f, 465, 3509.7f},
                                           GridCase{9000, 1076.2f, 965, 4509.7f}));

// Whatever the screen, the panels form an aligned, centred two-by-two grid
// that does not overlap, the heading touches the top edge and the button
// stands on the closing line.
TEST(PromotionLayout, GridIsAlignedAndCentredOnEveryScreen)
{
    const PromotionSizes sizes;
    for (QSizeF screen : {QSizeF(12000, 8999), QSizeF(12000, 9000), QSizeF(9600, 7200), QSizeF(15360, 11520),
                          QSizeF(28800, 16200), QSizeF(20490, 11520)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        const float S = float(screen.width()), H = float(screen.height());
        const PromotionLayout l = layOutPromotion(S, H);
        const auto &f = l.Frame;
        EXPECT_EQ(f[0].Left, f[2].Left);
        EXPECT_EQ(f[1].Left, f[3].Left);
        EXPECT_EQ(f[0].Top, f[1].Top);
        EXPECT_EQ(f[2].Top, f[3].Top);
        EXPECT_GT(f[1].Left, f[0].Left + f[0].Width);
        EXPECT_GT(f[2].Top, f[0].Top + f[0].Height);
        EXPECT_NEAR((f[0].Left + f[1].Left + f[1].Width) / 2, S / 2, 0.01);
        EXPECT_GE(f[0].Top, l.Label8.Top + l.Label8.Height);

        EXPECT_EQ(l.Label8.Top, 0.0f);
        EXPECT_NEAR(l.Label8.Left + l.Label8.Width / 2, S / 2, 0.01);
        EXPECT_EQ(l.Command1.Top + l.Command1.Height, l.Label9.Top);
        EXPECT_NEAR(l.Label9.Top + 1.2f * sizes.Label9Height, H, 0.01);
        EXPECT_NEAR(l.Command1.Left + l.Command1.Width / 2, S / 2, 0.01);
        EXPECT_NEAR(l.Label9.Left + l.Label9.Width / 2, S / 2, 0.01);
    }
}

// The closing line is centred for the size it has taken for its text.
TEST(PromotionLayout, CentresTheClosingLineAsMeasured)
{
    PromotionSizes sizes;
    sizes.Label9Width = 5000;
    sizes.Label9Height = 420;
    const PromotionLayout l = layOutPromotion(12000, 9000, sizes);
    EXPECT_FLOAT_EQ(l.Label9.Left, 3500.0f);
    EXPECT_FLOAT_EQ(l.Label9.Top, 8496.0f);
    EXPECT_FLOAT_EQ(l.Command1.Top, 8031.0f);
}

QRect inPixels(const AdPlace &r, double tpp)
{
    auto px = [tpp](float t) { return int(std::lround(double(t) / tpp)); };
    return {px(r.Left), px(r.Top), px(r.Width), px(r.Height)};
}

// The picture is read beside the screen: wait for the read to end.
void waitForPicture(const QuorvelAd &ad)
{
    while (!ad.pictureSettled())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(QuorvelAdWindow, CoversTheScreenLaidOutForItsSizeAndKeepsThatLayout)
{
    QuorvelAd ad;
    EXPECT_FALSE(ad.loaded());
    ad.present();
    QApplication::processEvents();
    ASSERT_TRUE(ad.loaded());
    waitForPicture(ad);
    EXPECT_TRUE(ad.isVisible());
    EXPECT_TRUE(ad.windowFlags() & Qt::FramelessWindowHint);

    const double tpp = ad.twipsPerPixel();
    const QSizeF screen = screen::sizeInTwips();
    PromotionSizes sizes;
    sizes.Label9Width = float(ad.Label9->width() * tpp);
    sizes.Label9Height = float(ad.Label9->height() * tpp);
    const PromotionLayout l = layOutPromotion(float(screen.width()), float(screen.height()), sizes);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ad.Frame[i]->geometry(), inPixels(l.Frame[i], tpp)) << "Frame" << i + 1;
    EXPECT_EQ(ad.Command1->geometry(), inPixels(l.Command1, tpp));
    EXPECT_EQ(ad.Command1->geometry().bottom() + 1, ad.Label9->geometry().top());
    EXPECT_EQ(ad.Label8->y(), 0);
    EXPECT_EQ(ad.Image1->geometry(), inPixels(l.Image1, tpp));
    // The background picture beside the program was found and shown,
    // decoded at the size it covers.
    const QPixmap picture = ad.Image1->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), ad.Image1->size());

    // Shown a second time, it is not laid out again.
    const QPoint moved = ad.Frame[0]->pos() + QPoint(7, 9);
    ad.Frame[0]->move(moved);
    ad.present();
    QApplication::processEvents();
    EXPECT_EQ(ad.Frame[0]->pos(), moved);
}

// A picture that cannot be read whole leaves the screen plain dark blue, and
// "OK" stands in front of whatever reaches over it.
TEST(QuorvelAdWindow, ABadPictureLeavesItPlainBlueAndOkStaysOnTop)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("qadback.jpg"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QuorvelAd ad;
    ad.setPicturePath(fifo);
    ad.present();
    waitForPicture(ad);
    EXPECT_TRUE(ad.Image1->pixmap().isNull());
    EXPECT_TRUE(ad.isVisible());

    // Move a panel over the button, as the lower panels come on a 640 x 480
    // screen: every point of the button still reaches the button.
    ad.Frame[2]->setGeometry(ad.Command1->geometry().adjusted(-20, -20, 20, 20));
    const QRect ok = ad.Command1->geometry();
    for (QPoint p : {ok.topLeft(), ok.topRight(), ok.center(), ok.bottomLeft(), ok.bottomRight()})
        EXPECT_EQ(ad.childAt(p), ad.Command1) << p.x() << "," << p.y();
}

} // namespace
