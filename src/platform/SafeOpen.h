#pragma once
// Opening a file that anyone could have put in a picture's place: only a
// plain file is read, however it is reached, and the open never waits.
#include <QFile>
#include <QString>

namespace safeopen {

// Opens path (links followed) for reading into file, only if it is a regular
// file of at most maxBytes. The check is made on the opened file itself and
// the open does not wait, so a FIFO can neither hold us up nor be swapped in
// after the check, and a device is never read. False, with the reason in
// *why, otherwise.
bool openRegularFile(const QString &path, QFile &file, qint64 maxBytes, QString *why = nullptr);

} // namespace safeopen
