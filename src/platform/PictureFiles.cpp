#include "platform/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {
// Some decoders hand back a picture from a file cut short, the missing part
// filled with grey; the file's own framing tells whether it is all there.
bool isComplete(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "jpeg") {
        // The end-of-image marker must follow the last scan; inside a scan a
        // 0xFF byte is always followed by 0x00, so it cannot appear early.
        const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
        return lastScan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), lastScan) >= 0;
    }
    if (format == "bmp" && bytes.size() >= 6) {
        // The header states the whole file's size (some writers leave it 0).
        const quint32 stated = quint32(quint8(bytes[2])) | quint32(quint8(bytes[3])) << 8 |
                               quint32(quint8(bytes[4])) << 16 | quint32(quint8(bytes[5])) << 24;
        return stated == 0 || qint64(stated) <= bytes.size();
    }
    return true; // PNG and GIF decoders report a cut-off file themselves
}

template <typename T> T fail(QString *why, const QString &reason, T result)
{
    if (why)
        *why = reason;
    return result;
}
} // namespace

QByteArray pictureFormatFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPEG";
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    return "PNG";
}

bool QtPictureFiles::save(const QImage &picture, const QString &path, QString *why)
{
    if (picture.isNull())
        return fail(why, QStringLiteral("There is no picture to save."), false);
    if (QFileInfo(path).isDir())
        return fail(why, QStringLiteral("\"%1\" is a folder.").arg(path), false);

    // Made ready in memory first, so nothing touches the disk unless the
    // whole picture can be written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, pictureFormatFor(path));
    if (encoder.format() == "JPEG")
        encoder.setQuality(95);
    if (!encoder.write(picture))
        return fail(why, encoder.errorString(), false);

    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(why, QStringLiteral("The folder \"%1\" does not exist.").arg(folder), false);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(why,
                    QStringLiteral("Nothing can be written in the folder \"%1\" (%2).").arg(folder, file.errorString()),
                    false);
    // The system's own word for a failed write says more than Qt's, which can
    // be "Unknown error" when the disk fills up as the file is closed.
    errno = 0;
    bool written = file.write(bytes) == bytes.size();
    written = written && file.commit();
    if (!written) {
        const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.cancelWriting();
        return fail(why, QStringLiteral("Writing \"%1\" stopped part-way: %2. Nothing on the disk was changed.").arg(path, reason), false);
    }
    return true;
}

std::optional<QImage> QtPictureFiles::load(const QString &path, QString *why)
{
    const std::optional<QImage> none;
    const QFileInfo info(path);
    if (!info.exists())
        return fail(why, QStringLiteral("There is no file \"%1\".").arg(path), none);
    if (info.isDir())
        return fail(why, QStringLiteral("\"%1\" is a folder.").arg(path), none);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(why, QStringLiteral("The file cannot be read (%1).").arg(file.errorString()), none);
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(true); // photos stand the way they were taken
    if (!reader.canRead())
        return fail(why, QStringLiteral("This file is not a picture this program can read: it reads PNG, JPEG, BMP "
                                       "and GIF pictures."),
                    none);
    // The size a file claims is checked before anything is decoded.
    const QSize claimed = reader.size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > kMaxPixels)
        return fail(why,
                    QStringLiteral("The picture is far too big (%1 x %2 pixels).").arg(claimed.width()).arg(claimed.height()),
                    none);
    QImage picture;
    if (!isComplete(bytes, reader.format()))
        return fail(why, QStringLiteral("The picture is incomplete: the file ends too early."), none);
    if (!reader.read(&picture) || picture.isNull())
        return fail(why, QStringLiteral("The picture is damaged or incomplete (%1).").arg(reader.errorString()), none);
    return picture;
}
