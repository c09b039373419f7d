#pragma once
// Looks over a picture file's structure before anything is decoded: what a
// decoder would spend minutes or gigabytes on, or would show half made up
// from a file cut short, is turned away here at the cost of one read through
// the file. Only the framing is read, never the pixels.
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace picturecheck {

struct Limits
{
    qint64 maxPixels = 0;
    // A progressive JPEG is a handful of scans (ten or so for a colour
    // photo); each one costs the decoder a pass over the whole picture.
    int maxJpegScans = 0;
};

// "png", "jpeg", "gif" or "bmp" from a file's first bytes, or empty for
// anything else, whatever the file is called.
QByteArray formatOf(const QByteArray &firstBytes);

// Reads device from its current place to the end of the picture's data and
// says what is wrong with it, or nothing when it is fit to decode. A device
// that stops giving bytes reads as a file that ends too early.
QString problemWith(QIODevice &device, const QByteArray &format, const Limits &limits);

} // namespace picturecheck
