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

QString tooBig(qint64 maxBytes)
{
    return QCoreApplication::translate("Files",
                                       "The file is too big to be a picture this program can show (more than %1 MB).")
        .arg(maxBytes / (1024 * 1024));
}

} // namespace

bool openRegularFile(const QString &path, QFile &file, qint64 maxBytes, QString *why, Links links)
{
#ifdef Q_OS_UNIX
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        // O_NOFOLLOW on a link fails with ELOOP, which says nothing useful.
        if (error == ELOOP && links == Links::Refuse)
            return fail(why, QCoreApplication::translate("Files", "\"%1\" is a link, not a picture.").arg(path));
        if (error == ENOENT)
            return fail(why, QCoreApplication::translate("Files", "There is no file \"%1\".").arg(path));
        return fail(why, QCoreApplication::translate("Files", "The file cannot be read (%1).")
                             .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        return fail(why, folder ? QCoreApplication::translate("Files", "\"%1\" is a folder.").arg(path)
                                : QCoreApplication::translate(
                                      "Files", "\"%1\" is not a file but a device or a pipe, which never holds "
                                               "a picture.")
                                      .arg(path));
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return fail(why, tooBig(maxBytes));
    }
    // Reads of a plain file never wait anyway; the flag only kept the open
    // itself from waiting.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Unbuffered: whoever reads asks the file itself each time, and so can
    // be stopped between reads.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(why, QCoreApplication::translate("Files", "The file cannot be read (%1).").arg(file.errorString()));
    }
    return true;
#else
    const QFileInfo info(path);
    if (links == Links::Refuse && info.isSymLink())
        return fail(why, QCoreApplication::translate("Files", "\"%1\" is a link, not a picture.").arg(path));
    if (!info.exists())
        return fail(why, QCoreApplication::translate("Files", "There is no file \"%1\".").arg(path));
    if (!info.isFile())
        return fail(why, QCoreApplication::translate("Files", "\"%1\" is not a file.").arg(path));
    if (info.size() > maxBytes)
        return fail(why, tooBig(maxBytes));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(why, QCoreApplication::translate("Files", "The file cannot be read (%1).").arg(file.errorString()));
    return true;
#endif
}

} // namespace safeopen
