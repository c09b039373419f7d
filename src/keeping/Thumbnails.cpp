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

thumbnails::Shrinker::Shrinker(QSize picture)
    : picture_(picture)
{
    if (picture.isEmpty())
        return;
    size_ = picture.scaled(kSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // A picture up to twice the thumbnail's width is smoothed all the way.
    const QSize taken = picture.width() > 2 * size_.width() ? size_ * 2 : picture;
    taken_ = QImage(taken, QImage::Format_RGB32);
    // The middle pixel of each block.
    xs_.resize(std::size_t(taken.width()));
    for (int x = 0; x < taken.width(); ++x)
        xs_[std::size_t(x)] = int((2 * qint64(x) + 1) * picture.width() / (2 * qint64(taken.width())));
}

void thumbnails::Shrinker::addRows(const QRgb *rows, int count)
{
    if (taken_.isNull())
        return;
    const int width = picture_.width();
    const int takenHeight = taken_.height();
    for (int i = 0; i < count; ++i, ++row_) {
        // The rows of taken_ whose middle row this is.
        while (takenRow_ < takenHeight &&
               int((2 * qint64(takenRow_) + 1) * picture_.height() / (2 * qint64(takenHeight))) == row_) {
            const QRgb *from = rows + std::size_t(i) * std::size_t(width);
            auto *to = reinterpret_cast<QRgb *>(taken_.scanLine(takenRow_));
            for (std::size_t x = 0; x < xs_.size(); ++x)
                to[x] = from[xs_[x]] | 0xFF000000u;
            ++takenRow_;
        }
    }
}

QImage thumbnails::Shrinker::result() const
{
    if (taken_.isNull())
        return {};
    return taken_.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

QImage thumbnails::scaledFrom(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    Shrinker shrinker(rgb.size());
    const auto width = std::size_t(rgb.width());
    if (std::size_t(rgb.bytesPerLine()) == width * sizeof(QRgb)) {
        shrinker.addRows(reinterpret_cast<const QRgb *>(rgb.constBits()), rgb.height());
    } else {
        for (int y = 0; y < rgb.height(); ++y)
            shrinker.addRows(reinterpret_cast<const QRgb *>(rgb.constScanLine(y)), 1);
    }
    return shrinker.result();
}

bool thumbnails::write(const QString &picturePath, const QImage &picture)
{
    return writeSmall(picturePath, scaledFrom(picture));
}

bool thumbnails::writeSmall(const QString &picturePath, const QImage &small)
{
    if (small.isNull() || !folderUsable(picturePath, true))
        return false;
    // Written as quickly as the picture itself: it comes with every keep.
    const QByteArray bytes = fastpng::encode(small);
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
