// What a keep takes and writes: the copy of the canvas made a slice at a
// time, the fast PNG, the thumbnails beside the pictures, and a keep that a
// newer one overtakes.
#include "codec/FastPng.h"
#include "keeping/PictureStore.h"
#include "keeping/Thumbnails.h"
#include "picture/SnapshotCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

QImage noise(QSize size, quint32 seed = 5)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = 0xFF000000u | (gen.generate() & 0xFFFFFF);
    }
    return img;
}

QImage plain(QRgb colour, QSize size = QSize(64, 48))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Copies one band, then the next, and so on.
constexpr std::int64_t kOneBand = 1;

TEST(SnapshotCopy, IsTheCanvasAsItStandsWhenDoneWhateverIsDrawnMeanwhile)
{
    QImage canvas = noise(QSize(300, 200));
    const QRect area(0, 0, 250, 180); // the visible part of a larger image
    SnapshotCopy copy;
    copy.begin(canvas, area);
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(copy.step(canvas, kOneBand));
    // A stroke over a band copied already and one over a band still to
    // copy; one outside the visible part is no matter.
    for (const QRect &r : {QRect(10, 2, 40, 5), QRect(100, 170, 30, 9), QRect(260, 0, 20, 20)}) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                canvas.setPixel(x, y, 0xFF123456);
        copy.changed(r);
    }
    while (!copy.step(canvas, kOneBand)) {
    }
    const Snapshot taken = copy.finish(canvas);
    EXPECT_FALSE(copy.underway());
    EXPECT_FALSE(taken.blank);
    EXPECT_EQ(taken.picture, canvas.copy(area));
}

TEST(SnapshotCopy, ABufferStillHeldByTheWriterIsNeverWrittenInto)
{
    const QImage first = noise(QSize(120, 90), 1);
    const QImage second = noise(QSize(120, 90), 2);
    SnapshotCopy copy;
    copy.begin(first, first.rect());
    const Snapshot held = copy.finish(first);
    copy.begin(second, second.rect());
    std::optional<Snapshot> next = copy.finish(second);
    EXPECT_EQ(held.picture, first) << "the picture being written changed under the writer";
    EXPECT_EQ(next->picture, second);
    // Once let go of, a buffer is used again instead of a fresh screenful.
    const uchar *bits = next->picture.constBits();
    next.reset();
    copy.begin(first, first.rect());
    const Snapshot again = copy.finish(first);
    EXPECT_EQ(again.picture, first);
    EXPECT_EQ(again.picture.constBits(), bits);
    EXPECT_EQ(held.picture, first);
}

TEST(SnapshotCopy, KnowsABlankCanvasWithoutLookingAgain)
{
    struct Case
    {
        const char *what;
        std::function<void(QImage &)> paint;
        bool blank;
    };
    const Case cases[] = {
        {"white paper", [](QImage &) {}, true},
        {"all one colour", [](QImage &i) { i.fill(0xFF3366CC); }, true},
        {"one dot in the last row", [](QImage &i) { i.setPixel(70, i.height() - 1, 0xFF000000); }, false},
        {"two halves, each plain", [](QImage &i) {
             for (int y = i.height() / 2; y < i.height(); ++y)
                 std::fill_n(reinterpret_cast<QRgb *>(i.scanLine(y)), i.width(), 0xFF00FF00);
         }, false},
    };
    for (const Case &c : cases) {
        QImage canvas = plain(0xFFFFFFFF, QSize(100, 70));
        c.paint(canvas);
        SnapshotCopy copy;
        copy.begin(canvas, canvas.rect());
        EXPECT_EQ(copy.finish(canvas).blank, c.blank) << c.what;
    }
    // Drawn on after its band was copied: no longer blank.
    QImage canvas = plain(0xFFFFFFFF, QSize(100, 70));
    SnapshotCopy copy;
    copy.begin(canvas, canvas.rect());
    copy.step(canvas, kOneBand);
    canvas.setPixel(5, 5, 0xFF000000);
    copy.changed(QRect(5, 5, 1, 1));
    EXPECT_FALSE(copy.finish(canvas).blank);
}

TEST(FastPng, AnyReaderGetsBackExactlyThePixels)
{
    QImage withAlpha = noise(QSize(33, 17)).convertToFormat(QImage::Format_ARGB32);
    withAlpha.setPixel(3, 3, 0x10FF0000); // a canvas has no alpha: dropped
    const QImage cases[] = {
        plain(0xFF000000, QSize(1, 1)),
        noise(QSize(3, 2)),
        noise(QSize(700, 500)), // larger than one data chunk; batches of rows, the last one short
        plain(0xFFFFFFFF, QSize(1920, 1080)), // whole batches only
        withAlpha,
        noise(QSize(40, 30)).convertToFormat(QImage::Format_RGB16), // converted first
    };
    // In one piece, as a screen up to 4K is, and in bands, as a bigger one.
    for (const std::size_t inOnePiece : {fastpng::kInOnePieceBytes, std::size_t(0)}) {
        for (const QImage &picture : cases) {
            const QByteArray png = fastpng::encode(picture, inOnePiece);
            ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
            QImage back;
            ASSERT_TRUE(back.loadFromData(png, "PNG")) << picture.width() << "x" << picture.height();
            const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
            QImage opaque(expected.size(), QImage::Format_RGB32);
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    opaque.setPixel(x, y, expected.pixel(x, y) | 0xFF000000u);
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), opaque)
                << picture.width() << "x" << picture.height() << " in one piece up to " << inOnePiece;
        }
    }
    EXPECT_TRUE(fastpng::encode(QImage()).isEmpty());
    // A picture in one piece went through libdeflate, loaded by its name:
    // a name that loads nothing would leave every keep to the slower zlib.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("libdeflate")) << "libdeflate was not loaded";
}

TEST(Thumbnails, WrittenWithThePictureAndMadeAgainWhenMissingOrStale)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    QImage red = plain(0xFFFF0000, QSize(800, 600));
    red.setPixel(0, 0, 0xFF000000); // drawn on: a page of one colour is never kept
    ASSERT_TRUE(store.keepNow(0, red));
    const QString picture = store.fileOf(0);
    const QString thumb = thumbnails::pathOf(picture);
    EXPECT_EQ(QFileInfo(thumb).dir().dirName(), QStringLiteral("thumbnails"));
    const QImage written(thumb);
    ASSERT_FALSE(written.isNull()) << "written with the picture";
    EXPECT_EQ(written.size(), QSize(333, 250));
    EXPECT_EQ(written.pixel(100, 75), 0xFFFF0000u);

    const auto blueThumbnail = [&](int secondsAfterPicture, QSize size = QSize(333, 250)) {
        ASSERT_TRUE(plain(0xFF0000FF, size).save(thumb, "PNG"));
        QFile f(thumb);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(picture).lastModified().addSecs(secondsAfterPicture),
                                  QFileDevice::FileModificationTime));
    };
    struct Case
    {
        const char *what;
        std::function<void()> before;
        QRgb shown;
    };
    const Case cases[] = {
        {"as new as its picture: read, not made again", [&] { blueThumbnail(5); }, 0xFF0000FF},
        {"older than its picture: made again", [&] { blueThumbnail(-3600); }, 0xFFFF0000},
        {"made for the smaller tiles of before: made again", [&] { blueThumbnail(5, QSize(200, 150)); }, 0xFFFF0000},
        {"missing: made again", [&] { QFile::remove(thumb); }, 0xFFFF0000},
        {"damaged: made again", [&] {
             QFile f(thumb);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("\x89PNG\r\n\x1a\n", 8);
         }, 0xFFFF0000},
    };
    for (const Case &c : cases) {
        c.before();
        QString why;
        const QImage shown = thumbnails::read(picture, &why);
        ASSERT_FALSE(shown.isNull()) << c.what << ": " << why.toStdString();
        EXPECT_EQ(shown.pixel(50, 50), c.shown) << c.what;
        EXPECT_EQ(QImage(thumb).pixel(50, 50), c.shown) << c.what << ": the file for next time";
    }

    // A damaged picture shows as damaged, with the reason.
    QFile cut(picture);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    cut.close();
    QFile::remove(thumb);
    QString why;
    EXPECT_TRUE(thumbnails::read(picture, &why).isNull());
    EXPECT_FALSE(why.isEmpty());
}

TEST(PictureStore, AKeepOvertakenByANewerOneIsDroppedNeverQueued)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    // The writer is busy a good while with a noisy picture of another sheet
    // while two pictures of sheet 1 come, the second overtaking the first.
    // Each with a dot drawn on it: a page of one colour is never kept.
    auto drawnOn = [](QRgb colour) {
        QImage p = plain(colour);
        p.setPixel(0, 0, 0xFF000000);
        return p;
    };
    store.keepInBackground(0, noise(QSize(2000, 1500)));
    store.keepInBackground(1, drawnOn(0xFFFFFF00));
    store.keepInBackground(1, drawnOn(0xFF00C000));
    store.waitIdle();
    EXPECT_EQ(store.overtaken(), 1);
    EXPECT_EQ(QImage(store.fileOf(1)).pixel(5, 5), 0xFF00C000u);
    EXPECT_EQ(store.pictures().size(), 2u);
}

} // namespace
