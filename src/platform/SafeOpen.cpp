/*
 * Opens or reads a file only when it is a plain file no larger than a cap. tryOpenRegularFile
 * makes the checks and names what stood in the way as a Refusal. openRegularFile turns each
 * Refusal into a translated sentence naming the path. readSmallFile reads the whole file through
 * the same open. On Unix the checks use fstat on the descriptor already opened; elsewhere the
 * toolkit's file information is checked before the open.
 */
#include "platform/SafeOpen.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace safeopen {
namespace {

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// The cap is shown in whole mebibytes, rounded down: 5242880 bytes reads as 5 MB, and a cap under
// 1048576 reads as 0.
QString tooBig(qint64 maxBytes)
{
    return QCoreApplication::translate("Files",
                                       "The file is too big to be a picture this program can show (more than %1 MB).")
        .arg(maxBytes / (1024 * 1024));
}

} // namespace

Refusal tryOpenRegularFile(const QString &path, QFile &file, qint64 maxBytes, Links links, QString *systemError)
{
    // Only Unreadable carries the system's wording; every other refusal is told by its kind alone.
    auto unreadable = [systemError](const QString &reason) {
        if (systemError)
            *systemError = reason;
        return Refusal::Unreadable;
    };
#ifdef Q_OS_UNIX
    // O_NOCTTY keeps a terminal device, if one is opened, from becoming the process's controlling
    // terminal.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        // O_NOFOLLOW on a link fails with ELOOP, which says nothing useful.
        if (error == ELOOP && links == Links::Refuse)
            return Refusal::Link;
        if (error == ENOENT)
            return Refusal::Missing;
        return unreadable(QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info;
    // Anything that is not a plain file is closed and reported as Folder when it is a directory,
    // and as Special otherwise.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        return folder ? Refusal::Folder : Refusal::Special;
    }
    // The size is compared as it was at the open; a file of exactly maxBytes passes.
    if (info.st_size > maxBytes) {
        ::close(fd);
        return Refusal::TooBig;
    }
    // Reads of a plain file never wait anyway; the flag only kept the open
    // itself from waiting.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Unbuffered: whoever reads asks the file itself each time, and so can
    // be stopped between reads.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(file.errorString());
    }
    return Refusal::None;
#else
    const QFileInfo info(path);
    if (links == Links::Refuse && info.isSymLink())
        return Refusal::Link;
    if (!info.exists())
        return Refusal::Missing;
    if (info.isDir())
        return Refusal::Folder;
    if (!info.isFile())
        return Refusal::Special;
    if (info.size() > maxBytes)
        return Refusal::TooBig;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unreadable(file.errorString());
    return Refusal::None;
#endif
}

bool openRegularFile(const QString &path, QFile &file, qint64 maxBytes, QString *why, Links links)
{
    QString error;
    // Unreadable falls out of the switch so that its message can carry the system's reason
    // gathered in error.
    switch (tryOpenRegularFile(path, file, maxBytes, links, &error)) {
    case Refusal::None:
        return true;
    case Refusal::Missing:
        return fail(why, QCoreApplication::translate("Files", "There is no file \"%1\".").arg(path));
    case Refusal::Link:
        return fail(why, QCoreApplication::translate("Files", "\"%1\" is a link, not a picture.").arg(path));
    case Refusal::Folder:
        return fail(why, QCoreApplication::translate("Files", "\"%1\" is a folder.").arg(path));
    case Refusal::Special:
        return fail(why, QCoreApplication::translate(
                             "Files", "\"%1\" is not a file but a device or a pipe, which never holds "
                                      "a picture.")
                             .arg(path));
    case Refusal::TooBig:
        return fail(why, tooBig(maxBytes));
    case Refusal::Unreadable:
        break;
    }
    return fail(why, QCoreApplication::translate("Files", "The file cannot be read (%1).").arg(error));
}

SmallFile readSmallFile(const QString &path, qint64 maxBytes)
{
    SmallFile out;
    QFile file;
    out.refusal = tryOpenRegularFile(path, file, maxBytes, Links::Follow, &out.systemError);
    if (out.refusal != Refusal::None)
        return out;
    // Read in pieces up to the cap: a file that grows while it is read is
    // still never taken whole.
    while (out.bytes.size() <= maxBytes) {
        // For example, with maxBytes 100000 the loop ends after two 65536-byte reads, holding
        // 131072 bytes; at most one piece past the cap is ever held.
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty())
            break;
        out.bytes += piece;
    }
    // A read error discards what was read, so a caller never gets a partial file with
    // Refusal::None.
    if (file.error() != QFileDevice::NoError) {
        out.refusal = Refusal::Unreadable;
        out.systemError = file.errorString();
        out.bytes.clear();
    } else if (out.bytes.size() > maxBytes) {
        // More than maxBytes arrived, so the file grew after the size check; it is refused as
        // TooBig and no bytes are kept.
        out.refusal = Refusal::TooBig;
        out.bytes.clear();
    }
    return out;
}

} // namespace safeopen
