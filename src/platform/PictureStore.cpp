/*
 * Keeps the current run's drawing as one PNG named after the run's start, written either by a
 * worker thread or on the caller's thread, with one mutex and one condition variable shared by
 * both. next_ holds only the newest picture not yet written, and busy_ marks a write in progress
 * so the two paths never write at once. Each successful write clears the recorded problem and
 * prunes older runs' files; each failure records a reason that canKeep and whyNot report.
 */
#include "platform/PictureStore.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>

namespace {
// Sorts as text in time order and has no colons, so it works as a file name; startOf parses it
// back.
const char *const kNameFormat = "yyyy-MM-dd HH-mm-ss.zzz";

// Qt can give an empty error string; this puts a readable phrase in its place.
QString plainReason(const QString &toolkitReason)
{
    return toolkitReason.isEmpty() ? QStringLiteral("the file could not be written") : toolkitReason;
}
} // namespace

PictureStore::PictureStore(QString folder, const QDateTime &runStart)
    : folder_(std::move(folder))
{
    runFile_ = QDir(folder_).filePath(runStart.toString(QLatin1String(kNameFormat)) + QStringLiteral(".png"));
    // Say at once, not after the first drawing, whether anything can be kept.
    if (!QDir().mkpath(folder_)) {
        problem_ = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_));
    } else {
        // The probe is removed when it goes out of scope; only whether it opens matters.
        QTemporaryFile probe(QDir(folder_).filePath(QStringLiteral(".probe-XXXXXX")));
        if (!probe.open())
            problem_ = QStringLiteral("the folder %1 cannot be written to (%2)")
                           .arg(QDir::toNativeSeparators(folder_), plainReason(probe.errorString()));
    }
    // Started last, once runFile_ and problem_ are set, since the worker reads them.
    worker_ = std::thread([this] { run(); });
}

PictureStore::~PictureStore()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and
        // waiting.
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker writes a picture still waiting before it ends, so join can take as long as one
    // write.
    worker_.join();
}

QString PictureStore::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("pictures"));
}

std::optional<QDateTime> PictureStore::startOf(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.\\d{3})\\.png$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(m.captured(1), QLatin1String(kNameFormat));
    return when.isValid() ? std::optional(when) : std::nullopt;
}

void PictureStore::keepInBackground(const QImage &picture)
{
    {
        std::lock_guard lock(mutex_);
        // Replaces any picture the worker has not yet taken: only the newest one waiting is
        // written.
        next_ = picture;
    }
    wake_.notify_all();
}

bool PictureStore::keepNow(const QImage &picture)
{
    {
        std::unique_lock lock(mutex_);
        // What waited is older than this picture: drop it, finish what is
        // being written, then write this one here and now.
        next_.reset();
        // Waits out the worker's current write; busy_ then keeps the worker from starting another
        // until this one is done.
        wake_.wait(lock, [this] { return !busy_; });
        busy_ = true;
    }
    const bool kept = write(picture);
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    wake_.notify_all();
    return kept;
}

void PictureStore::waitIdle()
{
    std::unique_lock lock(mutex_);
    // Returns once no write runs and no picture waits.
    wake_.wait(lock, [this] { return !busy_ && !next_; });
}

void PictureStore::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Wakes to stop, or when a picture waits and keepNow is not writing.
        wake_.wait(lock, [this] { return stopping_ || (next_ && !busy_); });
        // A picture still waiting is written even when the program is ending.
        if (stopping_ && !next_)
            return;
        QImage picture = std::move(*next_);
        next_.reset();
        busy_ = true;
        // Unlocked while writing, so callers can hand over newer pictures meanwhile.
        lock.unlock();
        write(picture);
        lock.lock();
        busy_ = false;
        // Wakes keepNow and waitIdle, which wait for busy_ to clear.
        wake_.notify_all();
    }
}

bool PictureStore::write(const QImage &picture)
{
    // Made again in case the folder was removed after the constructor ran.
    if (!QDir().mkpath(folder_)) {
        setProblem(QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_)));
        return false;
    }
    QSaveFile file(runFile_);
    if (!file.open(QIODevice::WriteOnly)) {
        setProblem(QStringLiteral("the folder %1 cannot be written to (%2)")
                       .arg(QDir::toNativeSeparators(folder_), plainReason(file.errorString())));
        return false;
    }
    QImageWriter writer(&file, "PNG");
    if (!writer.write(picture)) {
        file.cancelWriting();
        setProblem(QStringLiteral("the picture could not be written (%1)").arg(plainReason(writer.errorString())));
        return false;
    }
    if (!file.commit()) {
        setProblem(QStringLiteral("the picture could not be written (%1)").arg(plainReason(file.errorString())));
        return false;
    }
    // Success clears an earlier problem, so canKeep turns true again.
    setProblem(QString());
    prune();
    return true;
}

void PictureStore::setProblem(const QString &why)
{
    std::lock_guard lock(mutex_);
    problem_ = why;
}

bool PictureStore::canKeep() const
{
    std::lock_guard lock(mutex_);
    return problem_.isEmpty();
}

QString PictureStore::whyNot() const
{
    std::lock_guard lock(mutex_);
    return problem_;
}

std::vector<PictureStore::Entry> PictureStore::pictures() const
{
    std::vector<Entry> entries;
    // Only names startOf parses are listed, so other PNG files are never pruned.
    const QFileInfoList files = QDir(folder_).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    for (const QFileInfo &info : files)
        if (const std::optional<QDateTime> started = startOf(info.fileName()))
            entries.push_back({info.filePath(), *started, info.size()});
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.started > b.started; });
    return entries;
}

void PictureStore::prune()
{
    int count = 0;
    qint64 bytes = 0;
    bool full = false; // from the first one that does not fit, all older go
    for (const Entry &e : pictures()) {
        // The run's own file is always kept and counted, even when it alone passes the limits.
        const bool own = QFileInfo(e.path) == QFileInfo(runFile_);
        // With a limit of three pictures, the fourth newest and every older file go; likewise,
        // once one file would push the total past kMaxBytes, it and all older ones go, even
        // smaller ones that would still fit.
        full = full || count >= kMaxPictures || bytes + e.bytes > kMaxBytes;
        if (own || !full) {
            ++count;
            bytes += e.bytes;
            continue;
        }
        QFile::remove(e.path);
    }
}
