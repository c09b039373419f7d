#pragma once
// Reading a picture that lies beside the program, where anyone can put
// anything: only a plain file is opened, it is decoded straight to the size
// it is shown at, and whatever cannot be shown whole gives no picture at all.
#include <QImage>
#include <QSize>
#include <QString>

namespace scaledreader {

// The picture at path, decoded and stretched to size (in device pixels).
// A null image when the path is not a regular file (a FIFO, a device or a
// folder is never opened for reading), when it cannot be decoded, or when its
// structure shows it cut short or made to stall the decoder, so the caller
// shows what it shows without a picture.
QImage readScaled(const QString &path, const QSize &size);

} // namespace scaledreader
