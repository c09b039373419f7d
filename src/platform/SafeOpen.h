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

// What stood in the way of a plain file, for readers whose words are not a
// picture's.
enum class Refusal {
    None,
    Missing,    // nothing of that name
    Link,       // a link where links are refused
    Folder,
    Special,    // a device, a pipe or a socket
    TooBig,
    Unreadable, // the system's reason is in `systemError`
};
Refusal tryOpenRegularFile(const QString &path, QFile &file, qint64 maxBytes, Links links = Links::Follow,
                           QString *systemError = nullptr);

// The whole of a small plain file, read the same way; nothing, with the
// refusal, when it is not one.
struct SmallFile
{
    Refusal refusal = Refusal::None;
    QString systemError;
    QByteArray bytes;
};
SmallFile readSmallFile(const QString &path, qint64 maxBytes);

} // namespace safeopen
