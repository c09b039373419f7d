/*
 * Opens a file read-only only when it is a plain file; on Unix the check is made with fstat on the
 * descriptor already opened, and elsewhere the toolkit's file information decides before the open.
 */
#include "platform/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace regularfile {

bool open(const QString &path, QFile &file, Links links, QString *why)
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps a FIFO from holding up the open; O_NOFOLLOW, added only under Refuse, makes
    // a final link fail instead of being followed.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        // O_NOFOLLOW on a link fails with ELOOP, which says nothing useful.
        if (errno == ELOOP && links == Links::Refuse)
            return fail(QStringLiteral("it is a link, not a picture"));
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        // errno is saved first because close may overwrite it.
        const int error = errno;
        ::close(fd);
        return fail(QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("it is not a file"));
    }
    // Once opened, the QFile owns the descriptor and closes it; if the open fails, the descriptor
    // is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
#else
    const QFileInfo info(path);
    if ((links == Links::Refuse && info.isSymLink()) || !info.isFile())
        return fail(QStringLiteral("it is not a file"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    return true;
#endif
}

} // namespace regularfile
