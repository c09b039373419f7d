// What a keep takes and writes: the copy of the canvas made a slice at a
// time, the fast PNG, the thumbnails beside the pictures, and a keep that a
// newer one overtakes.
#include "KeepInBands.h"
#include "codec/FastPng.h"
#include "keeping/PictureStore.h"
#include "keeping/Thumbnails.h"
#include "picture/SnapshotCopy.h"

#include <QThread>
#include <cstring>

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

// What the writer does with a queue: takes its bands and puts them together.
struct Writer
{
    std::shared_ptr<BandQueue> queue;
    QImage picture;
    int next = 0;

    explicit Writer(std::shared_ptr<BandQueue> q)
        : queue(std::move(q))
        , picture(queue->size(), QImage::Format_RGB32)
    {
    }
    // Takes one band; false when none is waiting.
    bool take()
    {
        if (queue->waiting() == 0)
            return false;
        std::optional<BandQueue::Band> band = queue->pop();
        if (!band)
            return false;
        for (int y = 0; y < queue->rowsOf(next); ++y)
            std::memcpy(picture.scanLine(next * queue->bandRows() + y), band->data() + std::size_t(y) * std::size_t(picture.width()),
                        std::size_t(picture.width()) * 4);
        queue->giveBack(std::move(*band));
        ++next;
        return true;
    }
};

// Draws on the canvas as the surface does: whoever keeps a moment hears of
// it first.
void paint(QImage &canvas, SnapshotCopy &copy, const QRect &r, QRgb colour)
{
    copy.aboutToChange(canvas, r);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            canvas.setPixel(x, y, colour);
}

TEST(SnapshotCopy, TheKeptPictureIsTheCanvasAsItStoodWhenTheKeepBeganWhateverIsDrawnMeanwhile)
{
    QImage canvas = noise(QSize(700, 200));
    const QRect area(0, 0, 650, 180); // the visible part of a larger image
    const QImage before = canvas.copy(area);
    SnapshotCopy copy;
    Writer writer(copy.begin(canvas, area));
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(copy.step(canvas, kOneBand));
    // A stroke over a band handed over already, one over a band still to
    // hand over, the same place again, one over two pieces of a band, and
    // one outside the visible part.
    paint(canvas, copy, QRect(10, 2, 40, 5), 0xFF123456);
    paint(canvas, copy, QRect(100, 170, 30, 9), 0xFF123456);
    paint(canvas, copy, QRect(100, 170, 30, 9), 0xFF654321);
    paint(canvas, copy, QRect(250, 120, 10, 4), 0xFF00FF00);
    paint(canvas, copy, QRect(660, 0, 20, 20), 0xFF123456);
    // Only the pieces drawn on are put aside, not whole bands, and each
    // once: the second stroke's two bands, the third's two pieces.
    EXPECT_EQ(copy.piecesPutAside(), 4u);
    while (!copy.step(canvas, kOneBand))
        writer.take();
    while (writer.take()) {
    }
    EXPECT_FALSE(copy.underway());
    EXPECT_EQ(copy.piecesPutAside(), 0u);
    EXPECT_EQ(writer.next, writer.queue->bandCount());
    EXPECT_EQ(writer.picture, before) << "the kept picture is one moment's";
}

TEST(SnapshotCopy, NoMoreThanAFewBandsEverWaitForTheWriter)
{
    const QImage canvas = noise(QSize(64, 48 * SnapshotCopy::kBandRows));
    SnapshotCopy copy;
    Writer writer(copy.begin(canvas, canvas.rect()));
    int rooms = 0;
    writer.queue->setOnRoom([&rooms] { ++rooms; });
    EXPECT_FALSE(copy.step(canvas, 1'000'000'000));
    EXPECT_TRUE(copy.waitingForRoom());
    EXPECT_FALSE(writer.queue->hasRoom());
    // The writer says so once it has taken half the full queue, and the
    // next slice goes on.
    for (std::size_t i = 0; i < SnapshotCopy::kQueuedBands / 2; ++i) {
        EXPECT_EQ(rooms, 0);
        ASSERT_TRUE(writer.take());
    }
    EXPECT_EQ(rooms, 1);
    EXPECT_FALSE(copy.waitingForRoom());
    EXPECT_FALSE(copy.step(canvas, 1'000'000'000));
    while (!copy.step(canvas, 1'000'000'000))
        writer.take();
    while (writer.take()) {
    }
    EXPECT_EQ(writer.picture, canvas);
}

TEST(SnapshotCopy, APictureLetGoOfStopsBothSides)
{
    QImage canvas = noise(QSize(64, 100));
    for (const bool byWriter : {true, false}) {
        SnapshotCopy copy;
        Writer writer(copy.begin(canvas, canvas.rect()));
        ASSERT_FALSE(copy.step(canvas, kOneBand));
        paint(canvas, copy, QRect(0, 90, 4, 4), 0xFF000000);
        // A newer picture overtook it in the store, or a keep that cannot
        // wait took the canvas whole.
        if (byWriter)
            writer.queue->abandon();
        else
            copy.abandon();
        EXPECT_TRUE(copy.step(canvas, kOneBand));
        EXPECT_FALSE(copy.underway());
        EXPECT_EQ(copy.piecesPutAside(), 0u) << "what was put aside is let go";
        EXPECT_FALSE(writer.queue->pop()) << "the writer waits for nothing more";
    }
}

TEST(SnapshotCopy, AWholeCopyKnowsABlankCanvasWithoutLookingAgain)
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
        const Snapshot s = SnapshotCopy::whole(canvas, QRect(0, 0, 100, 70));
        EXPECT_EQ(s.blank, c.blank) << c.what;
        EXPECT_EQ(s.picture, canvas) << c.what;
    }
}

TEST(PictureStore, APictureInBandsIsWrittenAsTheyComeLikeAWholeOne)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    const QImage drawing = noise(QSize(1100, 700), 3);
    keepInBands(store, 0, drawing);
    store.waitIdle();
    const QString file = store.fileOf(0);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), drawing);
    // The thumbnail made from the bands is the one made from the whole.
    EXPECT_EQ(QImage(thumbnails::pathOf(file)).convertToFormat(QImage::Format_RGB32),
              thumbnails::scaledFrom(drawing));
    // Kept again, over its own file; nothing half-written left beside it.
    const QImage more = noise(QSize(1100, 700), 4);
    keepInBands(store, 0, more);
    store.waitIdle();
    EXPECT_EQ(store.fileOf(0), file);
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), more);
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});

    // One colour all over is nothing drawn: no file for a new sheet, and
    // the drawing's file stays as it was.
    keepInBands(store, 1, plain(0xFF3366CC, QSize(300, 200)));
    keepInBands(store, 0, plain(0xFFFFFFFF, QSize(1100, 700)));
    store.waitIdle();
    EXPECT_TRUE(store.fileOf(1).isEmpty());
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), more);
    EXPECT_EQ(store.pictures().size(), 1u);
    EXPECT_TRUE(store.canKeep());
}

TEST(PictureStore, APictureWhoseBandsCanNeverComeIsLetGoNotWaitedForEver)
{
    QTemporaryDir dir;
    const QImage drawing = noise(QSize(200, 300), 6);
    SnapshotCopy copy;
    {
        PictureStore store(dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        // The thread that hands the bands over waits for the store itself.
        store.keepInBackground(0, copy.begin(drawing, drawing.rect()));
        copy.step(drawing, kOneBand);
        store.waitIdle();
        EXPECT_TRUE(store.fileOf(0).isEmpty());
        store.keepInBackground(1, copy.begin(drawing, drawing.rect()));
        copy.step(drawing, kOneBand);
    } // and the store goes with a picture half handed over
    EXPECT_TRUE(copy.step(drawing, kOneBand));
    EXPECT_FALSE(copy.underway());
    EXPECT_EQ(QDir(dir.filePath("pictures")).entryList(QDir::Files | QDir::Hidden), QStringList());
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
