// The promotion screen's background is whatever file lies beside the program:
// only a plain file that decodes whole is shown, always at the size asked for.
#include "files/ScaledReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ScaledReader : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    const QSize shown{1024, 768};

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A picture with some detail, so that a cut-off file misses real data.
    QString writePicture(const char *name, QSize size, const char *format)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256);
        }
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, format));
        return file;
    }

    QString writeBytes(const char *name, const QByteArray &bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(ScaledReader, AWholePictureComesAtTheShownSizeWhateverItsOwn)
{
    for (QSize own : {QSize(800, 600), QSize(5700, 5700), QSize(300, 900)}) {
        SCOPED_TRACE(testing::Message() << own.width() << " x " << own.height());
        const QImage image = scaledreader::readScaled(writePicture("picture.jpg", own, "JPEG"), shown);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), shown);
    }
    // Whatever the name says, the content decides how it is read.
    EXPECT_EQ(scaledreader::readScaled(writePicture("really-a.png", {640, 480}, "PNG"), shown).size(), shown);
}

TEST_F(ScaledReader, WhatCannotBeShownWholeGivesNoPicture)
{
    const QByteArray jpeg = bytesOf(writePicture("whole.jpg", {800, 600}, "JPEG"));
    const QByteArray png = bytesOf(writePicture("whole.png", {800, 600}, "PNG"));
    ASSERT_EQ(mkfifo(path("fifo.jpg").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));

    const struct
    {
        const char *what;
        QString file;
    } cases[] = {
        {"missing", path("missing.jpg")},
        {"a FIFO, with no writer to ever answer", path("fifo.jpg")},
        {"a folder", path("folder.jpg")},
        {"a device", QStringLiteral("/dev/zero")},
        {"empty", writeBytes("empty.jpg", {})},
        {"not a picture", writeBytes("text.jpg", "just some words, no picture at all\n")},
        {"a JPEG cut in half", writeBytes("half.jpg", jpeg.left(jpeg.size() / 2))},
        {"a JPEG missing its last bytes", writeBytes("short.jpg", jpeg.left(jpeg.size() - 2))},
        {"a JPEG cut inside its header", writeBytes("header.jpg", jpeg.left(200))},
        {"a PNG cut in half", writeBytes("half.png", png.left(png.size() / 2))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(scaledreader::readScaled(c.file, shown).isNull());
    }
}

// A picture too large to unpack whole within the decoder's memory limit is
// still shown: it is never unpacked whole. The limit is lowered here so the
// test needs no huge file.
TEST_F(ScaledReader, APictureOverTheDecodeLimitWholeIsShownScaled)
{
    const QString file = writePicture("big.jpg", {3000, 2000}, "JPEG"); // 24 MB unpacked
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    EXPECT_TRUE(QImage(file).isNull()) << "the whole picture should be over the lowered limit";
    const QImage image = scaledreader::readScaled(file, shown);
    QImageReader::setAllocationLimit(limit);
    EXPECT_EQ(image.size(), shown);
}

TEST_F(ScaledReader, TrailingZeroPaddingAfterTheEndOfAJpegIsStillWhole)
{
    const QByteArray jpeg = bytesOf(writePicture("whole.jpg", {800, 600}, "JPEG"));
    const QString padded = writeBytes("padded.jpg", jpeg + QByteArray(100, '\0'));
    EXPECT_EQ(scaledreader::readScaled(padded, shown).size(), shown);
}

} // namespace
