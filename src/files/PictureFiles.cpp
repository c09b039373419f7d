#include "files/PictureFiles.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageWriter>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

namespace {
// How long a read goes on before the user is shown how far it has got and
// given a way to stop it.
constexpr int kQuietWaitMs = 500;

template <typename T> T fail(QString *why, const QString &reason, T result)
{
    if (why)
        *why = reason;
    return result;
}
} // namespace

QByteArray pictureFormatFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPEG";
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    if (suffix == QLatin1String("png"))
        return "PNG";
    return {};
}

QString writableKindsNotice(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString asked = suffix.isEmpty() ? QCoreApplication::translate("Files", "A name without an ending")
                                           : QStringLiteral("\".%1\"").arg(suffix);
    return QCoreApplication::translate(
               "Files", "%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), "
                        "JPEG (.jpg) or BMP (.bmp): end the name with one of these.")
        .arg(asked);
}

bool BoundedPictureFiles::save(const QImage &picture, const QString &path, QString *why)
{
    if (picture.isNull())
        return fail(why, QCoreApplication::translate("Files", "There is no picture to save."), false);
    if (QFileInfo(path).isDir())
        return fail(why, QCoreApplication::translate("Files", "\"%1\" is a folder.").arg(path), false);
    const QByteArray format = pictureFormatFor(path);
    if (format.isEmpty())
        return fail(why, writableKindsNotice(path), false);

    // Made ready in memory first, so nothing touches the disk unless the
    // whole picture can be written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format);
    if (encoder.format() == "JPEG")
        encoder.setQuality(95);
    if (!encoder.write(picture))
        return fail(why, encoder.errorString(), false);

    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(why, QCoreApplication::translate("Files", "The folder \"%1\" does not exist.").arg(folder), false);

    // Straight over the old file, never through a buffer whose last write
    // could fail unseen: the old file stays byte for byte unless every new
    // byte reached the disk.
    const atomicfile::Result written = atomicfile::write(path, bytes, atomicfile::Mode::ReplaceFollowingLinks);
    if (!written)
        return fail(why,
                    QCoreApplication::translate("Files", "Writing \"%1\" failed: %2. Nothing on the disk was changed.")
                        .arg(path, written.reason),
                    false);
    return true;
}

// One read, shared by the thread doing it and the dialog waiting for it; the
// thread may outlive the wait when the user stops it.
struct BoundedPictureFiles::Read
{
    QString path;
    picturereader::Stop stop;
    picturereader::Progress progress;
    picturereader::Outcome outcome; // the thread's until done
    std::atomic<bool> done{false};
};

BoundedPictureFiles::BoundedPictureFiles(std::unique_ptr<ReadWait> wait, const picturereader::Limits &limits)
    : wait_(std::move(wait))
    , limits_(limits)
    , readers_(std::make_unique<QThreadPool>())
{
}

BoundedPictureFiles::~BoundedPictureFiles()
{
    for (const std::weak_ptr<Read> &r : reads_) {
        if (const std::shared_ptr<Read> read = r.lock())
            read->stop.cancel();
    }
    readers_->waitForDone();
}

std::optional<QImage> BoundedPictureFiles::load(const QString &path, QString *why)
{
    std::erase_if(reads_, [](const std::weak_ptr<Read> &r) { return r.expired(); });
    const auto read = std::make_shared<Read>();
    read->path = path;
    reads_.push_back(read);
    readers_->start([read, limits = limits_] {
        read->outcome = picturereader::read(read->path, read->stop, &read->progress, limits);
        read->done = true;
    });
    if (!waitFor(*read, path)) {
        // The thread winds down by itself, soon: its file gives no more bytes.
        read->stop.cancel();
        return fail(why, QCoreApplication::translate("Files", "Opening was stopped before the picture was read."),
                    std::optional<QImage>());
    }
    if (!read->outcome.picture)
        return fail(why, read->outcome.why, std::optional<QImage>());
    return read->outcome.picture;
}

bool BoundedPictureFiles::waitFor(Read &read, const QString &path)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (read.done)
            loop.quit();
    });
    poll.start();
    // Most pictures are read in less than a moment: the window only goes on
    // repainting meanwhile, and what the user presses waits until the picture
    // is there.
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    moment.start(kQuietWaitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    moment.stop();
    poll.stop();
    if (read.done)
        return true;

    return wait_->showUntil(QFileInfo(path).fileName(), [&read] { return read.done.load(); },
                            [&read] { return read.progress.permille(); });
}
