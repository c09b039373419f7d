// Opening a picture the user picked, whatever the file really is: a pipe, a
// device, a huge file, or a small one made to keep a decoder busy for
// minutes or to be shown half made up, is refused with a reason, promptly;
// a stopped read gives up; ordinary pictures come through whole.
#include "widgets/QtPictureFiles.h"
#include "codec/PictureReader.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QImage noisyImage(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(7);
    for (int y = 0; y < img.height(); ++y)
        gen.fillRange(reinterpret_cast<quint32 *>(img.scanLine(y)), img.width());
    return img;
}

QByteArray encoded(const QImage &img, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(img)) << writer.errorString().toStdString();
    return bytes;
}

// A progressive JPEG with its last scan repeated: each repeat costs the
// decoder another pass over the whole picture. A plain picture keeps the
// scan, and so the file, small.
QByteArray scanBomb(int repeats)
{
    QImage plain(2048, 2048, QImage::Format_RGB32);
    plain.fill(qRgb(90, 160, 40));
    const QByteArray jpeg = encoded(plain, "JPEG", true);
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    const qsizetype end = jpeg.lastIndexOf(QByteArrayView("\xFF\xD9", 2));
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    EXPECT_LT(scan.size(), 100);
    return jpeg.left(end) + scan.repeated(repeats) + QByteArray("\xFF\xD9", 2);
}

// A baseline JPEG whose header claims twice the rows its data holds.
QByteArray jpegClaimingMore()
{
    QByteArray jpeg = encoded(noisyImage({200, 100}), "JPEG");
    const qsizetype frame = jpeg.indexOf(QByteArrayView("\xFF\xC0", 2));
    EXPECT_GT(frame, 0);
    jpeg[frame + 5] = 0;
    jpeg[frame + 6] = char(200);
    return jpeg;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian32(quint32 v)
{
    const char bytes[] = {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    return bigEndian32(quint32(data.size())) + body + bigEndian32(crc32(body));
}

// An RGB PNG of width x height whose image data unpacks to `raw`.
QByteArray pngWithData(int width, int height, const QByteArray &raw)
{
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1A\n") + pngChunk("IHDR", header) + pngChunk("IDAT", qCompress(raw).mid(4)) +
           pngChunk("IEND", {});
}

QByteArray grey(qsizetype rows, int width) { return QByteArray(rows * (1 + 3 * width), '\x80'); }

// A GIF, red above and blue below, its data left uncompressed: a clear code
// before every two pixels keeps the codes three bits wide.
QByteArray gifPicture(int width, int height)
{
    QByteArray out("GIF89a");
    const auto le16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8 & 0xFF));
    };
    le16(width);
    le16(height);
    out.append("\x81\x00\x00", 3); // a colour table of four
    out.append("\xFF\x00\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF", 12);
    out.append(char(0x2C));
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    out.append(char(0));
    out.append(char(2)); // the smallest code size

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](int c) {
        bits |= quint32(c) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0)
            code(4);
        code(i / width < height / 2 ? 0 : 1);
    }
    code(5);
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append("\x00\x3B", 2);
    return out;
}

// A GIF whose only frame claims 65535 x 65535 pixels, all to be decoded.
QByteArray gifWithHugeFrame()
{
    QByteArray gif = gifPicture(16, 16);
    const qsizetype descriptor = 6 + 7 + 12;
    for (int i = 5; i <= 8; ++i)
        gif[descriptor + i] = char(0xFF);
    return gif;
}

class PictureReader : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    static picturereader::Outcome read(const QString &path, const picturereader::Limits &limits = {})
    {
        picturereader::Stop stop;
        return picturereader::read(path, stop, nullptr, limits);
    }
};

TEST_F(PictureReader, WhatIsNoPictureOrMadeToStallIsRefusedWithAReason)
{
    const QString fifo = dir.filePath(QStringLiteral("x.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.png"));
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(zero).constData()), 0);
    const QString big = write(QStringLiteral("big.png"), {});
    ASSERT_EQ(::truncate(QFile::encodeName(big).constData(), 3 * 1024 * 1024), 0);
    const QByteArray gif = gifPicture(40, 30);

    const struct
    {
        const char *what;
        QString path;
        const char *reason; // a word of the reason given
        picturereader::Limits limits;
    } cases[] = {
        {"a FIFO with no writer", fifo, "pipe", {}},
        {"a link to /dev/zero", zero, "device", {}},
        {"a file over the byte cap", big, "too big", {.maxBytes = 2 * 1024 * 1024}},
        {"a story", write("story.png", "Once upon a time.\n"), "not a picture", {}},
        {"a JPEG with its last scan 20000 times", write("bomb.jpg", scanBomb(20000)), "scans", {}},
        {"a PNG whose data unpacks to 32 MB for 16 x 16 pixels",
         write("bomb.png", pngWithData(16, 16, grey(16, 16) + QByteArray(32 * 1024 * 1024, '\0'))), "unpacks", {}},
        {"a PNG with half its rows", write("short.png", pngWithData(16, 16, grey(8, 16))), "incomplete", {}},
        {"a GIF cut in half", write("half.gif", gif.left(gif.size() / 2)), "ends too early", {}},
        {"a GIF with a 65535 x 65535 frame", write("huge.gif", gifWithHugeFrame()), "far too big", {}},
        {"a JPEG claiming more rows than its data", write("more.jpg", jpegClaimingMore()),
         "damaged or incomplete", {}},
        {"a JPEG without its end", write("cut.jpg", encoded(noisyImage({64, 64}), "JPEG").chopped(2)),
         "ends too early", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const picturereader::Outcome outcome = read(c.path, c.limits);
        EXPECT_FALSE(outcome.picture);
        EXPECT_TRUE(outcome.why.contains(QLatin1String(c.reason), Qt::CaseInsensitive)) << outcome.why.toStdString();
    }
}

TEST_F(PictureReader, OrdinaryPicturesComeThroughWhole)
{
    const QImage noise = noisyImage({300, 200});
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"noise.png", encoded(noise, "PNG")},
        {"noise.bmp", encoded(noise, "BMP")},
        {"noise.jpg", encoded(noise, "JPEG")},
        {"progressive.jpg", encoded(noise, "JPEG", true)},
        {"padded.jpg", encoded(noise, "JPEG") + QByteArray(100, '\0')},
        {"stripes.gif", gifPicture(300, 200)},
        {"a-png-called.jpg", encoded(noise, "PNG")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const picturereader::Outcome outcome = read(write(QString::fromLatin1(c.name), c.bytes));
        ASSERT_TRUE(outcome.picture) << outcome.why.toStdString();
        EXPECT_EQ(outcome.picture->size(), QSize(300, 200));
    }
    const QImage png = *read(dir.filePath(QStringLiteral("noise.png"))).picture;
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), noise);
    const QImage gif = *read(dir.filePath(QStringLiteral("stripes.gif"))).picture;
    EXPECT_EQ(gif.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(gif.pixel(290, 190), qRgb(0, 0, 255));
}

// With the scan limit lifted, the bomb reaches the decoder; the time budget
// then stops it through its file, and nothing is shown.
TEST_F(PictureReader, AReadStoppedOrOutOfTimeGivesNoPicture)
{
    const QString bomb = write(QStringLiteral("bomb.jpg"), scanBomb(20000));
    const picturereader::Limits lifted{.maxJpegScans = 1000000, .timeBudget = std::chrono::milliseconds(300)};
    const picturereader::Outcome outOfTime = read(bomb, lifted);
    EXPECT_FALSE(outOfTime.picture);
    EXPECT_TRUE(outOfTime.why.contains(QLatin1String("too long"))) << outOfTime.why.toStdString();

    picturereader::Stop stop;
    stop.cancel();
    const picturereader::Outcome cancelled =
        picturereader::read(write(QStringLiteral("fine.png"), encoded(noisyImage({30, 30}), "PNG")), stop);
    EXPECT_FALSE(cancelled.picture);
    EXPECT_TRUE(cancelled.why.contains(QLatin1String("stopped"))) << cancelled.why.toStdString();
}

// Past a moment a progress dialog shows; its Cancel gives control back at
// once with a reason, while the read winds down on its own thread.
TEST_F(PictureReader, CancelOnTheProgressDialogStopsTheOpen)
{
    const QString bomb = write(QStringLiteral("bomb.jpg"), scanBomb(20000));
    QtPictureFiles files({.maxJpegScans = 1000000, .timeBudget = std::chrono::minutes(10)});
    bool sawDialog = false;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QProgressDialog *>(w); dialog && dialog->isVisible()) {
                sawDialog = true;
                dialog->findChild<QPushButton *>()->click();
            }
        }
    });
    cancel.start(100);
    QString why;
    const std::optional<QImage> picture = files.load(bomb, &why);
    EXPECT_TRUE(sawDialog);
    EXPECT_FALSE(picture);
    EXPECT_TRUE(why.contains(QLatin1String("stopped"))) << why.toStdString();

    // The same reader goes on reading ordinary pictures.
    cancel.stop();
    const QString fine = write(QStringLiteral("fine.png"), encoded(noisyImage({30, 20}), "PNG"));
    const std::optional<QImage> again = files.load(fine, &why);
    ASSERT_TRUE(again) << why.toStdString();
    EXPECT_EQ(again->size(), QSize(30, 20));
}

} // namespace
