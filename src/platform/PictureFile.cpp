#include "platform/PictureFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace picture {
namespace {

// Opens path for reading only if it is a regular file. The check is made on
// the opened file itself, and the open does not wait, so a FIFO put in the
// picture's place can neither hold us up nor be swapped in after the check.
bool openRegularFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

// A JPEG that was cut short still decodes, with the missing part filled in
// grey, and the decoder only grumbles on the console. A whole one ends with
// the end-of-image marker (some writers pad it with zero bytes); inside the
// compressed data that pair of bytes cannot occur.
bool jpegEndsWhole(QFile &file)
{
    const qint64 size = file.size();
    const qint64 tail = qMin<qint64>(size, 4096);
    if (tail < 2 || !file.seek(size - tail))
        return false;
    QByteArray end = file.read(tail);
    while (end.endsWith('\0'))
        end.chop(1);
    const bool whole = end.endsWith(QByteArray("\xFF\xD9", 2));
    return file.seek(0) && whole;
}

} // namespace

QImage readScaled(const QString &path, const QSize &size)
{
    if (size.isEmpty())
        return {};
    QFile file;
    if (!openRegularFile(path, file))
        return {};

    QImageReader reader(&file);
    if (!reader.canRead())
        return {};
    if (reader.format() == "jpeg" && !jpegEndsWhole(file))
        return {};
    // Decoding to the shown size lets the decoder skip most of a large
    // picture's detail instead of unpacking all of it first.
    reader.setScaledSize(size);
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return {};
    return image;
}

} // namespace picture
