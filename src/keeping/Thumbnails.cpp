#include "keeping/Thumbnails.h"

#include "platform/AtomicFile.h"
#include "codec/FastPng.h"
#include "codec/PictureReader.h"
#include "platform/SafeOpen.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {
const char *const kFolder = "thumbnails";
// A thumbnail is a few tens of kilobytes; anything far bigger is not one.
constexpr qint64 kMaxThumbnailBytes = qint64(4) * 1024 * 1024;
constexpr qint64 kMaxPictureBytes = picturereader::Limits{}.maxBytes;
// A kept picture is at most a screen's worth; anything claiming far more is
// not one of ours and is not decoded.
constexpr int kAllocationLimitMiB = 256;

// The folder itself, never a link put in its place.
bool folderUsable(const QString &picturePath, bool make)
{
    const QString folder = QFileInfo(picturePath).dir().filePath(QLatin1String(kFolder));
    const QFileInfo info(folder);
    if (info.isSymLink())
        return false;
    if (!info.exists() && make)
        return QDir().mkdir(folder);
    return info.isDir();
}

QImage decode(QFile &file, QString *why)
{
    QImageReader reader(&file, "PNG");
    reader.setAllocationLimit(kAllocationLimitMiB);
    QImage image;
    if (!reader.read(&image)) {
        *why = reader.errorString();
        if (why->isEmpty() || why->startsWith(QStringLiteral("Unknown error")))
            *why = QCoreApplication::translate("Files", "it is not a whole picture");
        return {};
    }
    return image;
}

QImage readFresh(const QString &picturePath)
{
    const QString path = thumbnails::pathOf(picturePath);
    const QFileInfo thumb(path), picture(picturePath);
    if (!thumb.exists() || thumb.lastModified() < picture.lastModified())
        return {};
    QFile file;
    QString why;
    if (!safeopen::openRegularFile(path, file, kMaxThumbnailBytes, &why, safeopen::Links::Refuse))
        return {};
    const QImage image = decode(file, &why);
    // Anything larger than a tile is not what was written here; one that
    // reaches neither side was made for smaller tiles than today's (or is of
    // a tiny picture, which costs nothing to make again).
    if (image.width() > thumbnails::kSize.width() || image.height() > thumbnails::kSize.height())
        return {};
    if (image.width() < thumbnails::kSize.width() && image.height() < thumbnails::kSize.height())
        return {};
    return image;
}
} // namespace

QString thumbnails::pathOf(const QString &picturePath)
{
    const QFileInfo info(picturePath);
    return info.dir().filePath(QLatin1String(kFolder) + QLatin1Char('/') + info.fileName());
}

QImage thumbnails::scaledFrom(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QSize size = picture.size().scaled(kSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Most of the way by dropping pixels, the last halving smoothly: as good
    // to the eye at this size, for a small part of the work on a big screen.
    QImage image = picture;
    if (image.width() > 2 * size.width())
        image = image.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

bool thumbnails::write(const QString &picturePath, const QImage &picture)
{
    if (!folderUsable(picturePath, true))
        return false;
    // Written as quickly as the picture itself: it comes with every keep.
    const QByteArray bytes = fastpng::encode(scaledFrom(picture));
    if (bytes.isEmpty())
        return false;
    return bool(atomicfile::write(pathOf(picturePath), bytes, atomicfile::Mode::Replace));
}

QImage thumbnails::read(const QString &picturePath, QString *why)
{
    if (folderUsable(picturePath, false)) {
        const QImage fresh = readFresh(picturePath);
        if (!fresh.isNull())
            return fresh;
    }
    const QDateTime pictureTime = QFileInfo(picturePath).lastModified();
    QFile file;
    if (!safeopen::openRegularFile(picturePath, file, kMaxPictureBytes, why, safeopen::Links::Refuse))
        return {};
    if (file.size() == 0) {
        *why = QCoreApplication::translate("Files", "the file is empty");
        return {};
    }
    const QImage picture = decode(file, why);
    if (picture.isNull())
        return {};
    const QImage small = scaledFrom(picture);
    // For next time; a folder that cannot be written to only costs the
    // decode again. A picture kept again meanwhile has had its own
    // thumbnail written with it, which this older one must not replace.
    if (QFileInfo(picturePath).lastModified() == pictureTime && folderUsable(picturePath, true)) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (QImageWriter(&buffer, "PNG").write(small))
            atomicfile::write(pathOf(picturePath), bytes, atomicfile::Mode::Replace);
    }
    return small;
}

void thumbnails::remove(const QString &picturePath)
{
    if (folderUsable(picturePath, false))
        QFile::remove(pathOf(picturePath));
}
