#include "files/ScaledReader.h"

#include "codec/PictureChecks.h"
#include "platform/SafeOpen.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace scaledreader {
namespace {

// Far more than any background picture needs; more is not worth reading.
constexpr qint64 kMaxBytes = qint64(64) * 1024 * 1024;
// Shown scaled, so a large picture is fine; a file claiming more is a trap.
constexpr picturecheck::Limits kLimits{qint64(64) * 1024 * 1024, 100};

} // namespace

QImage readScaled(const QString &path, const QSize &size)
{
    if (size.isEmpty())
        return {};
    QFile file;
    if (!safeopen::openRegularFile(path, file, kMaxBytes))
        return {};
    // A JPEG cut short still decodes, the missing part filled in grey, and a
    // few kilobytes can keep a decoder busy for minutes: the file's structure
    // is looked over first.
    const QByteArray format = picturecheck::formatOf(file.peek(8));
    if (!format.isEmpty() && (!picturecheck::problemWith(file, format, kLimits).isEmpty() || !file.seek(0)))
        return {};

    QImageReader reader(&file);
    if (!reader.canRead())
        return {};
    // Decoding to the shown size lets the decoder skip most of a large
    // picture's detail instead of unpacking all of it first.
    reader.setScaledSize(size);
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return {};
    return image;
}

} // namespace scaledreader
