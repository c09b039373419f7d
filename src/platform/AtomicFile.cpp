#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace atomicfile {
namespace {

Result failure(int error)
{
    return {false, error, QString::fromLocal8Bit(std::strerror(error))};
}

// A hidden name beside the target, made exclusively so two writers never
// share one. The permissions follow the umask, as any new file's do.
int createBeside(const QString &target, QByteArray &tempName)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.part")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        tempName = QFile::encodeName(info.dir().filePath(name));
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        // Held while it is written, and let go by the system however the
        // writer ends: a leftover nobody holds is one whose writer is gone
        // (see isLeftover).
        if (fd >= 0)
            ::flock(fd, LOCK_EX | LOCK_NB);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    if (fd < 0)
        return false;
    std::size_t left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        left -= std::size_t(n);
    }
    return true;
}

// Gives the new file the name. Replacing is one rename; a name that must be
// new is taken with a hard link, which fails when anything holds it already.
bool takeName(const QByteArray &from, const QByteArray &to, Mode mode)
{
    if (mode != Mode::CreateNew)
        return ::rename(from.constData(), to.constData()) == 0;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Where the bytes go: a link being saved over names the file it stands for.
QString targetOf(const QString &path, Mode mode)
{
    if (mode == Mode::ReplaceFollowingLinks) {
        const QFileInfo info(path);
        if (info.isSymLink()) {
            // A dangling link names where the file is to be.
            return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        }
    }
    return path;
}

} // namespace

bool isPartName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(QLatin1String(".part"));
}

bool removeIfLeftover(const QString &path)
{
    if (!isPartName(QFileInfo(path).fileName()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info = {};
    // Still held: a writer (of this run or another) is at work on it.
    const bool leftover =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = leftover && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

Stream::Stream(const QString &beside)
{
    fd_ = createBeside(beside, tempName_);
    if (fd_ < 0)
        error_ = errno;
}

Stream::~Stream()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!named_ && !tempName_.isEmpty())
        ::unlink(tempName_.constData());
}

bool Stream::append(const char *data, std::size_t size)
{
    if (error_ != 0 || flushed_)
        return false;
    if (!writeAll(fd_, data, size)) {
        error_ = errno;
        return false;
    }
    return true;
}

Result Stream::status() const
{
    return error_ != 0 ? failure(error_) : Result{true, 0, QString()};
}

Result Stream::commit(const QString &path, Mode mode)
{
    if (error_ != 0)
        return failure(error_);
    const QByteArray targetName = QFile::encodeName(targetOf(path, mode));

    struct stat old = {};
    const bool replacing = mode != Mode::CreateNew && ::lstat(targetName.constData(), &old) == 0;
    // A link in the name's place is replaced itself, never written through.
    if (replacing && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        return failure(S_ISDIR(old.st_mode) ? EISDIR : EEXIST);
    if (mode == Mode::CreateNew && ::access(targetName.constData(), F_OK) == 0)
        return failure(EEXIST);

    if (!flushed_) {
        flushed_ = true;
        // The old file's permissions carry over: a picture the user made
        // private stays private.
        bool ok = !replacing || S_ISLNK(old.st_mode) || ::fchmod(fd_, old.st_mode & 07777) == 0 || errno == EPERM;
        // A full disk may only show itself when the data is flushed.
        ok = ok && ::fsync(fd_) == 0;
        int error = ok ? 0 : errno;
        if (::close(fd_) != 0 && ok)
            error = errno;
        fd_ = -1;
        if (error != 0) {
            error_ = error;
            return failure(error);
        }
    }
    if (!takeName(tempName_, targetName, mode))
        return failure(errno);
    named_ = true;
    return {true, 0, QString()};
}

Result write(const QString &path, const QByteArray &bytes, Mode mode)
{
    // Nothing is made when the name cannot be had anyway.
    if (mode == Mode::CreateNew && ::access(QFile::encodeName(path).constData(), F_OK) == 0)
        return failure(EEXIST);
    Stream stream(targetOf(path, mode));
    stream.append(bytes.constData(), std::size_t(bytes.size()));
    return stream.commit(path, mode);
}

} // namespace atomicfile
