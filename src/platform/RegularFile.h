#pragma once
// Opening a file for reading only when it is a plain file. The check is made
// on the opened file itself and the open never waits, so a FIFO or a device
// put in a picture's place can neither hold the program up nor be swapped in
// between a check and the open.
#include <QFile>
#include <QString>

namespace regularfile {

enum class Links {
    Follow, // a link to a plain file is read, as a user who made it expects
    Refuse, // only the file of that name itself, never what a link names
};

// Opens path into file (read only). On failure returns false and, when why
// is given, says why in words a parent can read.
bool open(const QString &path, QFile &file, Links links, QString *why = nullptr);

} // namespace regularfile
