#include "keeping/PictureStore.h"

#include "codec/FastPng.h"
#include "keeping/Thumbnails.h"
#include "picture/OneColour.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>
#include <algorithm>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace {
QString plainReason(const QString &toolkitReason)
{
    return toolkitReason.isEmpty() ? QCoreApplication::translate("Files", "the file could not be written")
                                   : toolkitReason;
}
} // namespace

PictureStore::PictureStore(QString folder, const QDateTime &runStart)
    : folder_(std::move(folder))
    , runStart_(runStart)
{
    // Say at once, not after the first drawing, whether anything can be kept.
    if (folder_.path().isEmpty()) {
        problem_ = PictureFolder::whyNoDefault();
    } else if (problem_ = folder_.make(); problem_.isEmpty()) {
        QTemporaryFile probe(QDir(folder_.path()).filePath(QStringLiteral(".probe-XXXXXX")));
        if (!probe.open())
            problem_ = QCoreApplication::translate("Files", "the folder %1 cannot be written to (%2)")
                           .arg(QDir::toNativeSeparators(folder_.path()), plainReason(probe.errorString()));
        folder_.removeLeftovers();
    }
    worker_ = std::thread([this] { run(); });
}

PictureStore::~PictureStore()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        letGoOfUnfinished();
    }
    wake_.notify_all();
    worker_.join();
}

bool PictureStore::isBlank(const QImage &picture)
{
    return isOneColour(picture);
}

QString PictureStore::fileOf(int sheet) const
{
    std::lock_guard lock(mutex_);
    const auto it = sheets_.find(sheet);
    return it == sheets_.end() ? QString() : it->second.path;
}

bool PictureStore::holdsDrawing(int sheet) const
{
    std::lock_guard lock(mutex_);
    const auto it = sheets_.find(sheet);
    return it != sheets_.end() && it->second.drawn;
}

bool PictureStore::accept(int sheet, const QImage &picture, bool blank, recipe::Recording recipe)
{
    if (picture.isNull())
        return false;
    Sheet &s = sheets_[sheet];
    // One colour all over is nothing drawn, whatever the colour: undone
    // back to a plain canvas, the drawing kept for the sheet stays, and a
    // swatch or "Clear" alone never starts a file (it would show in the
    // book as the newest picture, of nothing).
    if (blank)
        return false;
    s.drawn = true;
    s.handed = true;
    queue(sheet, Waiting{picture, nullptr, std::move(recipe)});
    return true;
}

void PictureStore::queue(int sheet, Waiting waiting)
{
    // Only the newest picture of a sheet matters: one still waiting is let
    // go unwritten.
    const auto it = waiting_.find(sheet);
    if (it == waiting_.end()) {
        waiting_.emplace(sheet, std::move(waiting));
        return;
    }
    if (it->second.bands)
        it->second.bands->abandon();
    it->second = std::move(waiting);
    ++overtaken_;
}

int PictureStore::overtaken() const
{
    std::lock_guard lock(mutex_);
    return overtaken_;
}

void PictureStore::keepInBackground(int sheet, const QImage &picture)
{
    keepInBackground(sheet, picture, isBlank(picture));
}

void PictureStore::keepInBackground(int sheet, const QImage &picture, bool blank, recipe::Recording recipe)
{
    {
        std::lock_guard lock(mutex_);
        if (!accept(sheet, picture, blank, std::move(recipe)))
            return;
    }
    wake_.notify_all();
}

void PictureStore::letGoOfUnfinished()
{
    if (writing_ && !writing_->complete())
        writing_->abandon();
    for (auto &[sheet, w] : waiting_)
        if (w.bands && !w.bands->complete())
            w.bands->abandon();
}

void PictureStore::keepInBackground(int sheet, std::shared_ptr<BandQueue> bands, recipe::Recording recipe)
{
    if (!bands)
        return;
    {
        std::lock_guard lock(mutex_);
        // Whether anything is drawn on it is known once it is all in; until
        // then the sheet's file keeps what it holds.
        sheets_[sheet].handed = true;
        queue(sheet, Waiting{QImage(), std::move(bands), std::move(recipe)});
    }
    wake_.notify_all();
}

bool PictureStore::keepNow(int sheet, const QImage &picture)
{
    return keepNow(sheet, picture, isBlank(picture));
}

bool PictureStore::keepNow(int sheet, const QImage &picture, bool blank, recipe::Recording recipe)
{
    std::unique_lock lock(mutex_);
    letGoOfUnfinished();
    const bool wanted = accept(sheet, picture, blank, std::move(recipe));
    // Everything still waiting is written here and now, this picture with
    // it, after whatever the writing thread has under way.
    bool kept = true;
    bool wroteIt = false;
    for (;;) {
        wake_.wait(lock, [this] { return !busy_; });
        if (waiting_.empty())
            break;
        int written = 0;
        const bool ok = writeNext(lock, &written);
        if (written == sheet && wanted) {
            kept = ok;
            wroteIt = true;
        }
    }
    // The writing thread may have taken it first.
    if (wanted && !wroteIt)
        kept = problem_.isEmpty();
    return kept;
}

void PictureStore::waitIdle()
{
    std::unique_lock lock(mutex_);
    letGoOfUnfinished();
    wake_.wait(lock, [this] { return !busy_ && waiting_.empty(); });
}

bool PictureStore::writeNext(std::unique_lock<std::mutex> &lock, int *sheetWritten)
{
    // The oldest sheet first: files are numbered in the order they are made.
    const auto next = waiting_.begin();
    const int sheet = next->first;
    Waiting waiting = std::move(next->second);
    waiting_.erase(next);
    busy_ = true;
    writing_ = waiting.bands;
    lock.unlock();
    const bool ok = waiting.bands ? writeBands(sheet, *waiting.bands, waiting.recipe)
                                  : write(sheet, waiting.picture, waiting.recipe);
    // The picture goes before anyone learns it is written: a view of the
    // canvas (see Keeping::keepNow) must not outlive the wait for it.
    waiting = Waiting{};
    lock.lock();
    writing_.reset();
    busy_ = false;
    wake_.notify_all();
    *sheetWritten = sheet;
    return ok;
}

void PictureStore::run()
{
    // Encoding a screenful takes a while; a drawing child's screen and
    // anything else the user runs come first.
    setpriority(PRIO_PROCESS, id_t(gettid()), 19);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !busy_ && (stopping_ || !waiting_.empty()); });
        // A picture still waiting is written even when the program is ending.
        if (waiting_.empty())
            return;
        int written = 0;
        writeNext(lock, &written);
    }
}

bool PictureStore::write(int sheet, const QImage &picture, const recipe::Recording &recipe)
{
    if (folder_.path().isEmpty())
        return false;
    // The whole picture is encoded before the file is touched, so nothing
    // half-made ever takes a kept picture's name.
    const QByteArray bytes = fastpng::encode(picture);
    if (bytes.isEmpty()) {
        setProblem(
            QCoreApplication::translate("Files", "the picture could not be written (it could not be compressed)"));
        return false;
    }
    if (const QString why = folder_.make(); !why.isEmpty()) {
        setProblem(why);
        return false;
    }
    QString why;
    const QString path = place(
        sheet, [&bytes](const QString &to, atomicfile::Mode mode) { return atomicfile::write(to, bytes, mode); }, &why);
    if (!why.isEmpty() || path.isEmpty()) {
        setProblem(QCoreApplication::translate("Files", "the picture could not be written (%1)").arg(plainReason(why)));
        return false;
    }
    setProblem(QString());
    // The book shows it from here on without decoding the whole picture; a
    // thumbnail not written is made again when the book needs it.
    thumbnails::write(path, picture);
    writeRecipe(path, recipe, recipe::checksum(bytes));
    prune();
    return true;
}

QString PictureStore::place(int sheet,
                            const std::function<atomicfile::Result(const QString &, atomicfile::Mode)> &commit,
                            QString *why)
{
    QString path = fileOf(sheet);
    if (path.isEmpty()) {
        path = folder_.create(createdAny_ ? QDateTime::currentDateTime() : runStart_,
                              [&commit](const QString &to) { return commit(to, atomicfile::Mode::CreateNew); }, why);
        if (!path.isEmpty()) {
            createdAny_ = true;
            std::lock_guard lock(mutex_);
            sheets_[sheet].path = path;
        }
    } else {
        // Our own file, replaced itself: a link put in its place is
        // replaced, never written through.
        const atomicfile::Result r = commit(path, atomicfile::Mode::Replace);
        if (!r)
            *why = r.reason;
    }
    return path;
}

bool PictureStore::writeBands(int sheet, BandQueue &bands, const recipe::Recording &recipe)
{
    const QSize size = bands.size();
    const QString folder = folder_.path();
    QString why = folder.isEmpty() ? QStringLiteral("-") : folder_.make();
    if (!why.isEmpty() || size.isEmpty()) {
        // Nowhere to write it: nobody needs the bands.
        bands.abandon();
        if (!folder.isEmpty() && !size.isEmpty())
            setProblem(why);
        return false;
    }
    // Into a fresh file beside the sheet's own as the bands come; it takes
    // the sheet's name only once it is whole.
    const QString existing = fileOf(sheet);
    atomicfile::Stream file(existing.isEmpty() ? QDir(folder).filePath(QStringLiteral("keep.png")) : existing);
    std::uint32_t checksum = 0;
    fastpng::Encoder encoder(size.width(), size.height(), [&](const char *data, std::size_t n) {
        checksum = fastpng::crc(checksum, data, n);
        return file.append(data, n);
    });
    thumbnails::Shrinker thumbnail(size);
    bool encoded = true;
    bool blank = true;
    QRgb colour = 0;
    for (int band = 0; band < bands.bandCount(); ++band) {
        std::optional<BandQueue::Band> rows = bands.pop();
        if (!rows)
            return false; // let go of for a newer picture: nothing was written
        const int count = bands.rowsOf(band);
        const QRgb *pixels = rows->data();
        const std::size_t n = std::size_t(size.width()) * std::size_t(count);
        if (band == 0)
            colour = pixels[0];
        if (blank)
            blank = std::all_of(pixels, pixels + n, [colour](QRgb p) { return p == colour; });
        encoded = encoded && encoder.addRows(reinterpret_cast<const uchar *>(pixels),
                                             std::ptrdiff_t(size.width()) * std::ptrdiff_t(sizeof(QRgb)), count);
        thumbnail.addRows(pixels, count);
        bands.giveBack(std::move(*rows));
    }
    // One colour all over is nothing drawn (see accept): no file.
    if (blank)
        return true;
    encoded = encoder.finish() && encoded;
    QString path;
    if (encoded) {
        path = place(
            sheet, [&file](const QString &to, atomicfile::Mode mode) { return file.commit(to, mode); }, &why);
    } else {
        // A write that failed says why when the commit is tried.
        why = file.status().reason;
        if (why.isEmpty()) {
            setProblem(QCoreApplication::translate("Files",
                                                   "the picture could not be written (it could not be compressed)"));
            return false;
        }
    }
    if (!why.isEmpty() || path.isEmpty()) {
        setProblem(QCoreApplication::translate("Files", "the picture could not be written (%1)").arg(plainReason(why)));
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        sheets_[sheet].drawn = true;
    }
    setProblem(QString());
    thumbnails::writeSmall(path, thumbnail.result());
    writeRecipe(path, recipe, checksum);
    prune();
    return true;
}

void PictureStore::writeRecipe(const QString &picturePath, const recipe::Recording &recipe,
                               std::uint32_t pictureChecksum)
{
    const QString path = recipeOf(picturePath);
    // A picture kept without one (nothing could be recorded) must not keep
    // the recipe of what it was before: that would replay something else.
    if (recipe.empty()) {
        QFile::remove(path);
        return;
    }
    // The picture is kept whatever becomes of its recipe: a recipe that
    // cannot be written only means the book offers no replay of it.
    QDir().mkpath(QFileInfo(path).path());
    // It names the picture it belongs to: should the program end between
    // the picture's rename and this one, the recipe left from before is
    // known for another drawing's and never replays as this one.
    if (!atomicfile::write(path, recipe::serialise(recipe, pictureChecksum), atomicfile::Mode::Replace))
        QFile::remove(path);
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

void PictureStore::setLimits(int maxPictures, qint64 maxBytes)
{
    maxPictures_ = maxPictures;
    maxBytes_ = maxBytes;
}

std::set<QString> PictureStore::ownFiles() const
{
    std::set<QString> own;
    std::lock_guard lock(mutex_);
    for (const auto &[sheet, s] : sheets_)
        if (!s.path.isEmpty())
            own.insert(QFileInfo(s.path).fileName());
    return own;
}

void PictureStore::prune()
{
    folder_.prune(ownFiles(), maxPictures_, maxBytes_);
}

int PictureStore::wouldRemove(int maxPictures, qint64 maxBytes) const
{
    return int(folder_.beyond(ownFiles(), maxPictures, maxBytes).size());
}
