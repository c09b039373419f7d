#include "keeping/PictureStore.h"

#include "keeping/AtomicFile.h"
#include "keeping/FastPng.h"
#include "keeping/Thumbnails.h"
#include "picture/OneColour.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <set>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>

namespace {
const char *const kTimeFormat = "yyyy-MM-dd HH-mm-ss.zzz";
// Two programs may take the same number at the same moment; the loser takes
// the next one, and after this many tries something else is wrong.
constexpr int kNameTries = 1000;

QString plainReason(const QString &toolkitReason)
{
    return toolkitReason.isEmpty() ? QCoreApplication::translate("Files", "the file could not be written")
                                   : toolkitReason;
}

bool newerFirst(const PictureStore::Entry &a, const PictureStore::Entry &b)
{
    return std::tie(a.sequence, a.drawn) > std::tie(b.sequence, b.drawn);
}
} // namespace

PictureStore::PictureStore(QString folder, const QDateTime &runStart)
    : folder_(std::move(folder))
    , runStart_(runStart)
{
    // Say at once, not after the first drawing, whether anything can be kept.
    if (folder_.isEmpty()) {
        problem_ = whyNoDefaultFolder();
    } else if (!QDir().mkpath(folder_)) {
        problem_ =
            QCoreApplication::translate("Files", "the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_));
    } else {
        QTemporaryFile probe(QDir(folder_).filePath(QStringLiteral(".probe-XXXXXX")));
        if (!probe.open())
            problem_ = QCoreApplication::translate("Files", "the folder %1 cannot be written to (%2)")
                           .arg(QDir::toNativeSeparators(folder_), plainReason(probe.errorString()));
        // What an earlier run left half-written when it was killed: nobody
        // will ever finish it, and it takes room from the book.
        for (const QFileInfo &part : partFiles())
            atomicfile::removeIfLeftover(part.filePath());
    }
    worker_ = std::thread([this] { run(); });
}

PictureStore::~PictureStore()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

QString PictureStore::defaultFolder()
{
    if (!whyNoDefaultFolder().isEmpty())
        return {};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir::isAbsolutePath(data))
        return {};
    return QDir(data).filePath(QStringLiteral("pictures"));
}

QString PictureStore::whyNoDefaultFolder()
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (home.isEmpty())
        return QCoreApplication::translate("Files", "there is no home folder to keep them in (HOME is not set)");
    if (!QDir::isAbsolutePath(home))
        return QCoreApplication::translate("Files",
                                           "there is no home folder to keep them in (HOME is \"%1\", not a full path)")
            .arg(home);
    return {};
}

std::optional<PictureStore::Name> PictureStore::nameOf(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.\\d{3})(?: (\\d{1,15}))?\\.png$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(m.captured(1), QLatin1String(kTimeFormat));
    if (!when.isValid())
        return std::nullopt;
    return Name{when, m.captured(2).isEmpty() ? -1 : m.captured(2).toLongLong()};
}

bool PictureStore::isBlank(const QImage &picture) { return isOneColour(picture); }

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

QString PictureStore::recipeOf(const QString &picturePath)
{
    const QFileInfo info(picturePath);
    return info.dir().filePath(QStringLiteral("recipes/") + info.completeBaseName() + QStringLiteral(".recipe"));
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
    // Only the newest picture of a sheet matters: one still waiting is let
    // go unwritten.
    auto [it, added] = waiting_.insert_or_assign(sheet, picture);
    waitingRecipes_.insert_or_assign(sheet, std::move(recipe));
    if (!added)
        ++overtaken_;
    return true;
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

bool PictureStore::keepNow(int sheet, const QImage &picture)
{
    return keepNow(sheet, picture, isBlank(picture));
}

bool PictureStore::keepNow(int sheet, const QImage &picture, bool blank, recipe::Recording recipe)
{
    std::unique_lock lock(mutex_);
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
    wake_.wait(lock, [this] { return !busy_ && waiting_.empty(); });
}

bool PictureStore::writeNext(std::unique_lock<std::mutex> &lock, int *sheetWritten)
{
    // The oldest sheet first: files are numbered in the order they are made.
    const auto next = waiting_.begin();
    const int sheet = next->first;
    QImage picture = std::move(next->second);
    waiting_.erase(next);
    recipe::Recording recipe = std::move(waitingRecipes_[sheet]);
    waitingRecipes_.erase(sheet);
    busy_ = true;
    lock.unlock();
    const bool ok = write(sheet, picture, recipe);
    lock.lock();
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
    if (folder_.isEmpty())
        return false;
    // The whole picture is encoded before the file is touched, so nothing
    // half-made ever takes a kept picture's name.
    const QByteArray bytes = fastpng::encode(picture);
    if (bytes.isEmpty()) {
        setProblem(
            QCoreApplication::translate("Files", "the picture could not be written (it could not be compressed)"));
        return false;
    }
    if (!QDir().mkpath(folder_)) {
        setProblem(QCoreApplication::translate("Files", "the folder %1 cannot be made")
                       .arg(QDir::toNativeSeparators(folder_)));
        return false;
    }
    QString path = fileOf(sheet);
    QString why;
    if (path.isEmpty()) {
        path = createFile(bytes, &why);
        if (!path.isEmpty()) {
            std::lock_guard lock(mutex_);
            sheets_[sheet].path = path;
        }
    } else {
        // Our own file, replaced itself: a link put in its place is
        // replaced, never written through.
        const atomicfile::Result r = atomicfile::write(path, bytes, atomicfile::Mode::Replace);
        if (!r)
            why = r.reason;
    }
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

// A new file under a name nothing holds yet, numbered after every kept
// picture in the folder (another run's too), so the order of writing can be
// read back whatever the clock said.
QString PictureStore::createFile(const QByteArray &bytes, QString *why)
{
    const QDateTime when = createdAny_ ? QDateTime::currentDateTime() : runStart_;
    const QString stamp = when.toString(QLatin1String(kTimeFormat));
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        qint64 sequence = lastSequence_ + 1;
        const QStringList names =
            QDir(folder_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            if (const std::optional<Name> n = nameOf(name))
                sequence = std::max(sequence, n->sequence + 1);
        const QString path = QDir(folder_).filePath(QStringLiteral("%1 %2.png").arg(stamp).arg(sequence));
        const atomicfile::Result r = atomicfile::write(path, bytes, atomicfile::Mode::CreateNew);
        lastSequence_ = sequence;
        if (r) {
            createdAny_ = true;
            return path;
        }
        if (r.error != EEXIST) {
            *why = r.reason;
            return {};
        }
    }
    *why = QCoreApplication::translate("Files", "no free name was found");
    return {};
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
    if (folder_.isEmpty())
        return entries;
    // Plain files only: a link, a FIFO or a folder with one of our names is
    // not ours to show or to remove.
    const QFileInfoList files =
        QDir(folder_).entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : files) {
        if (info.isSymLink() || !info.isFile())
            continue;
        if (const std::optional<Name> n = nameOf(info.fileName()))
            entries.push_back({info.filePath(), n->drawn, n->sequence, info.size()});
    }
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

void PictureStore::setLimits(int maxPictures, qint64 maxBytes)
{
    maxPictures_ = maxPictures;
    maxBytes_ = maxBytes;
}

void PictureStore::prune()
{
    std::set<QString> own;
    {
        std::lock_guard lock(mutex_);
        for (const auto &[sheet, s] : sheets_)
            if (!s.path.isEmpty())
                own.insert(QFileInfo(s.path).fileName());
    }
    int count = 0;
    // Half-written files take room from the book while they exist.
    qint64 bytes = 0;
    for (const QFileInfo &part : partFiles())
        bytes += part.size();
    bool full = false; // from the first one that does not fit, all older go
    for (const Entry &e : pictures()) {
        const bool mine = own.count(QFileInfo(e.path).fileName()) > 0;
        full = full || count >= maxPictures_ || bytes + e.bytes > maxBytes_;
        if (mine || !full) {
            ++count;
            bytes += e.bytes;
            continue;
        }
        if (QFile::remove(e.path)) {
            thumbnails::remove(e.path);
            QFile::remove(recipeOf(e.path));
        }
    }
    pruneRecipes();
}

QFileInfoList PictureStore::partFiles() const
{
    QFileInfoList parts;
    if (folder_.isEmpty())
        return parts;
    for (const char *sub : {".", "recipes", "thumbnails"}) {
        const QDir dir(QDir(folder_).filePath(QLatin1String(sub)));
        for (const QFileInfo &info : dir.entryInfoList({QStringLiteral(".*.part")},
                                                       QDir::Files | QDir::Hidden | QDir::NoSymLinks))
            if (atomicfile::isPartName(info.fileName()))
                parts.push_back(info);
    }
    return parts;
}

void PictureStore::pruneRecipes()
{
    const QDir recipes(QDir(folder_).filePath(QStringLiteral("recipes")));
    const QFileInfoList files = recipes.entryInfoList({QStringLiteral("*.recipe")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : files) {
        const QString picture = QDir(folder_).filePath(info.completeBaseName() + QStringLiteral(".png"));
        // Only names this store gives: anything else there is not ours.
        if (nameOf(QFileInfo(picture).fileName()) && !QFileInfo::exists(picture))
            QFile::remove(info.filePath());
    }
}
