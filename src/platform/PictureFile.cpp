#include "platform/PictureFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/RegularFile.h"

namespace picture {
namespace {

// A JPEG that was cut short still decodes, with the missing part filled in
// grey, and the decoder only grumbles on the console. A whole one ends with
// the end-of-image marker (some writers pad it with zero bytes); inside the
// compressed data that pair of bytes cannot occur.
bool jpegEndsWhole(QFile &file)
{
    const qint64 size = file.size();
    const qint64 tail = qMin<qint64>(size, 4096);
    if (tail < 2 || !file.seek(size - tail))
        return false;
    QByteArray end = file.read(tail);
    while (end.endsWith('\0'))
        end.chop(1);
    const bool whole = end.endsWith(QByteArray("\xFF\xD9", 2));
    return file.seek(0) && whole;
}

} // namespace

QImage readScaled(const QString &path, const QSize &size)
{
    if (size.isEmpty())
        return {};
    QFile file;
    if (!regularfile::open(path, file, regularfile::Links::Follow))
        return {};

    QImageReader reader(&file);
    if (!reader.canRead())
        return {};
    if (reader.format() == "jpeg" && !jpegEndsWhole(file))
        return {};
    // Decoding to the shown size lets the decoder skip most of a large
    // picture's detail instead of unpacking all of it first.
    reader.setScaledSize(size);
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return {};
    return image;
}

} // namespace picture
