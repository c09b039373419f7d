#pragma once
// Opening a file that anyone could have put in a picture's place: only a
// plain file is read, however it is reached, and the open never waits.
#include <QFile>
#include <QString>

namespace safeopen {

enum class Links {
    Follow, // a link to a plain file is read, as a user who made it expects
    Refuse, // only the file of that name itself, never what a link names
};

// Opens path for reading into file, only if it is a regular file of at most
// maxBytes. The check is made on the opened file itself and the open does
// not wait, so a FIFO can neither hold us up nor be swapped in after the
// check, and a device is never read. False, with the reason in *why,
// otherwise.
bool openRegularFile(const QString &path, QFile &file, qint64 maxBytes, QString *why = nullptr,
                     Links links = Links::Follow);

} // namespace safeopen
