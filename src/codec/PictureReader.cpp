#include "codec/PictureReader.h"

#include "codec/PictureChecks.h"
#include "platform/SafeOpen.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QStringList>

#include <limits>
#include <mutex>

namespace picturereader {
namespace {

// A file that gives no more bytes once the read is stopped, and tells how far
// the read has got. Every decoder reads through it, so a stopped decoder runs
// out of data and finishes soon, whatever it was doing.
class StoppableFile final : public QFile
{
public:
    StoppableFile(const Stop &stop, Progress *progress) : stop_(stop), progress_(progress) {}

    // Bytes a whole read takes: one pass to look the file over, one to decode.
    void expect(qint64 bytes) { expected_ = qMax<qint64>(1, bytes); }
    // A decoder works through what it has been given before it asks for
    // more, and only then learns it was stopped: the JPEG decoder, which can
    // spend a pass over the whole picture on a few bytes, is given little at
    // a time. (Others expect each read to give all they asked for.)
    void giveLittleAtATime() { slice_ = 1024; }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        if (stop_.stopped()) {
            setErrorString(QCoreApplication::translate("Files", "Reading was stopped."));
            return -1;
        }
        const qint64 n = QFile::readData(data, qMin(maxlen, slice_));
        if (n > 0 && progress_) {
            given_ += n;
            progress_->set(int(qMin<qint64>(1000, given_ * 1000 / expected_)));
        }
        return n;
    }

private:
    const Stop &stop_;
    Progress *progress_;
    qint64 expected_ = 1;
    qint64 given_ = 0;
    qint64 slice_ = std::numeric_limits<qint64>::max();
};

// The JPEG decoder fills in what a file is missing with grey and only says so
// in a warning on the console; those warnings are what it reports damage by.
// They are listened to on the thread that decodes, for as long as it does.
const char *const kJpegCategory = "qt.gui.imageio.jpeg";
thread_local QStringList *complaints = nullptr;
QtMessageHandler nextHandler = nullptr;
QLoggingCategory::CategoryFilter nextFilter = nullptr;

void listen(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (complaints && type == QtWarningMsg && context.category && qstrcmp(context.category, kJpegCategory) == 0)
        complaints->append(text);
    if (nextHandler)
        nextHandler(type, context, text);
}

// The decoder's warnings are heard even where logging rules silence them.
void keepWarningsOn(QLoggingCategory *category)
{
    if (nextFilter)
        nextFilter(category);
    if (qstrcmp(category->categoryName(), kJpegCategory) == 0)
        category->setEnabled(QtWarningMsg, true);
}

void startListening()
{
    static std::once_flag once;
    std::call_once(once, [] {
        nextHandler = qInstallMessageHandler(listen);
        nextFilter = QLoggingCategory::installFilter(keepWarningsOn);
    });
}

class Listening
{
public:
    explicit Listening(QStringList &heard) { complaints = &heard; }
    ~Listening() { complaints = nullptr; }
    Listening(const Listening &) = delete;
    Listening &operator=(const Listening &) = delete;
};

// Data cut short or corrupt; a few stray bytes between markers are harmless
// and common in pictures straight from cameras.
bool meansDamage(const QString &complaint)
{
    return complaint.contains(QLatin1String("premature end"), Qt::CaseInsensitive) ||
           (complaint.startsWith(QLatin1String("Corrupt JPEG data")) &&
            !complaint.contains(QLatin1String("extraneous bytes")));
}

Outcome refused(const QString &why) { return {std::nullopt, why}; }

Outcome stopped(const Stop &stop, const Limits &limits)
{
    if (stop.cancelled())
        return refused(QCoreApplication::translate("Files", "Opening was stopped before the picture was read."));
    return refused(QCoreApplication::translate(
                       "Files", "Reading the picture took too long (over %1 seconds): it may be damaged or made "
                                "to stall the program.")
                       .arg(limits.timeBudget.count() / 1000));
}

bool overPixelCap(const QSize &size, const Limits &limits)
{
    return size.isValid() && qint64(size.width()) * size.height() > limits.maxPixels;
}

} // namespace

Outcome read(const QString &path, Stop &stop, Progress *progress, const Limits &limits)
{
    stop.startClock(limits.timeBudget);
    StoppableFile file(stop, progress);
    QString why;
    if (!safeopen::openRegularFile(path, file, limits.maxBytes, &why))
        return refused(why);
    file.expect(2 * file.size());

    const QByteArray format = picturecheck::formatOf(file.peek(8));
    if (format.isEmpty())
        return stop.stopped()
                   ? stopped(stop, limits)
                   : refused(QCoreApplication::translate("Files",
                                                         "This file is not a picture this program can read: it reads "
                                                         "PNG, JPEG, BMP and GIF pictures."));
    const QString problem = picturecheck::problemWith(file, format, {limits.maxPixels, limits.maxJpegScans});
    if (stop.stopped())
        return stopped(stop, limits);
    if (!problem.isEmpty())
        return refused(problem);
    if (!file.seek(0))
        return refused(QCoreApplication::translate("Files", "The file cannot be read (%1).").arg(file.errorString()));
    if (format == "jpeg")
        file.giveLittleAtATime();

    QImageReader reader(&file, format);
    reader.setAllocationLimit(limits.allocationLimitMiB);
    reader.setAutoTransform(true); // photos stand the way they were taken
    // The size a file claims is checked before anything is decoded.
    const QSize claimed = reader.size();
    if (overPixelCap(claimed, limits))
        return refused(QCoreApplication::translate("Files", "The picture is far too big (%1 x %2 pixels).")
                           .arg(claimed.width())
                           .arg(claimed.height()));

    startListening();
    QStringList heard;
    QImage picture;
    bool decoded = false;
    {
        const Listening listening(heard);
        decoded = reader.read(&picture);
    }
    if (stop.stopped())
        return stopped(stop, limits);
    if (!decoded || picture.isNull())
        return refused(QCoreApplication::translate("Files", "The picture is damaged or incomplete (%1).")
                           .arg(reader.errorString()));
    for (const QString &complaint : heard) {
        if (meansDamage(complaint))
            return refused(
                QCoreApplication::translate("Files", "The picture is damaged or incomplete (%1).").arg(complaint));
    }
    return {picture, QString()};
}

} // namespace picturereader
