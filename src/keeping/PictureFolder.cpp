/*
 * Names, lists and trims the folder of kept pictures. Each new file is named by its stamp plus a
 * number one past every numbered name present, found by rescanning the folder on each try so
 * another run's files count; the write is handed in and must fail with EEXIST on a taken name.
 * pictures() lists plain files whose names parse; beyond() walks that list against the limits, and
 * prune() deletes what it returns, with thumbnails and recipes.
 */
#include "keeping/PictureFolder.h"

#include "keeping/Thumbnails.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <tuple>

namespace {
const char *const kTimeFormat = "yyyy-MM-dd HH-mm-ss.zzz";
// Two programs may take the same number at the same moment; the loser takes
// the next one, and after this many tries something else is wrong.
constexpr int kNameTries = 1000;

bool newerFirst(const PictureFolder::Entry &a, const PictureFolder::Entry &b)
{
    // Sequence decides first and the stamp only breaks ties, so 7 comes before 3 whatever their
    // clocks said, and unnumbered names (-1) fall behind all numbered ones, ordered among
    // themselves by time.
    return std::tie(a.sequence, a.drawn) > std::tie(b.sequence, b.drawn);
}
} // namespace

PictureFolder::PictureFolder(QString path)
    : path_(std::move(path))
{
}

QString PictureFolder::defaultPath()
{
    if (!whyNoDefault().isEmpty())
        return {};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty or relative location is refused rather than resolved against the working folder.
    if (!QDir::isAbsolutePath(data))
        return {};
    return QDir(data).filePath(QStringLiteral("pictures"));
}

QString PictureFolder::whyNoDefault()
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

std::optional<PictureFolder::Name> PictureFolder::nameOf(const QString &fileName)
{
    // Fifteen digits at most keeps the number within qint64, so toLongLong cannot overflow; an
    // absent number gives -1.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.\\d{3})(?: (\\d{1,15}))?\\.png$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(m.captured(1), QLatin1String(kTimeFormat));
    // The pattern accepts any digits, so an impossible time such as month 13 is turned away here.
    if (!when.isValid())
        return std::nullopt;
    return Name{when, m.captured(2).isEmpty() ? -1 : m.captured(2).toLongLong()};
}

QString PictureFolder::recipeOf(const QString &picturePath)
{
    const QFileInfo info(picturePath);
    // completeBaseName keeps everything before the last dot, so the dot before the stamp's
    // milliseconds stays in the recipe's name; baseName would cut the name there.
    return info.dir().filePath(QStringLiteral("recipes/") + info.completeBaseName() + QStringLiteral(".recipe"));
}

void PictureFolder::removeLeftovers() const
{
    for (const QFileInfo &part : partFiles())
        atomicfile::removeIfLeftover(part.filePath());
}

QString PictureFolder::make() const
{
    if (QDir().mkpath(path_))
        return {};
    return QCoreApplication::translate("Files", "the folder %1 cannot be made").arg(QDir::toNativeSeparators(path_));
}

QString PictureFolder::create(const QDateTime &when, const QByteArray &bytes, QString *why)
{
    return create(
        when, [&bytes](const QString &path) { return atomicfile::write(path, bytes, atomicfile::Mode::CreateNew); },
        why);
}

QString PictureFolder::create(const QDateTime &when, const std::function<atomicfile::Result(const QString &)> &name,
                              QString *why)
{
    const QString stamp = when.toString(QLatin1String(kTimeFormat));
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        // Starting past lastSequence_ means a number tried and lost is never offered again, even
        // if the file that took it is gone by the next scan.
        qint64 sequence = lastSequence_ + 1;
        // Every entry, hidden and system ones too, is scanned on each try; e.g. lastSequence_ 2
        // and a file numbered 4 give 5.
        const QStringList names =
            QDir(path_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            if (const std::optional<Name> n = nameOf(name))
                sequence = std::max(sequence, n->sequence + 1);
        const QString path = QDir(path_).filePath(QStringLiteral("%1 %2.png").arg(stamp).arg(sequence));
        const atomicfile::Result r = name(path);
        lastSequence_ = sequence;
        if (r)
            return path;
        // Only a taken name is retried; any other failure ends the search with its reason.
        if (r.error != EEXIST) {
            *why = r.reason;
            return {};
        }
    }
    *why = QCoreApplication::translate("Files", "no free name was found");
    return {};
}

std::vector<PictureFolder::Entry> PictureFolder::pictures() const
{
    std::vector<Entry> entries;
    if (path_.isEmpty())
        return entries;
    // Plain files only: a link, a FIFO or a folder with one of our names is
    // not ours to show or to remove.
    const QFileInfoList files = QDir(path_).entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::NoSymLinks);
    if (files.isEmpty())
        return entries;
    // One look at recipes/ for them all, rather than one per picture.
    std::set<QString> recipes;
    const QDir recipeDir(QDir(path_).filePath(QStringLiteral("recipes")));
    for (const QString &name : recipeDir.entryList({QStringLiteral("*.recipe")}, QDir::Files))
        recipes.insert(name);
    for (const QFileInfo &info : files) {
        if (info.isSymLink() || !info.isFile())
            continue;
        if (const std::optional<Name> n = nameOf(info.fileName()))
            entries.push_back({info.filePath(), n->drawn, n->sequence, info.size(),
                               recipes.count(info.completeBaseName() + QStringLiteral(".recipe")) > 0});
    }
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

std::vector<PictureFolder::Entry> PictureFolder::beyond(const std::set<QString> &keep, int maxPictures,
                                                       qint64 maxBytes) const
{
    std::vector<Entry> out;
    int count = 0;
    // Half-written files take room from the book while they exist.
    qint64 bytes = 0;
    for (const QFileInfo &part : partFiles())
        bytes += part.size();
    // Once set, full stays set, so an older picture goes even if it alone would fit; e.g.
    // maxPictures 2 with no keeps leaves the newest two and removes the third and every one after
    // it.
    bool full = false; // from the first one that does not fit, all older go
    for (const Entry &e : pictures()) {
        // A kept picture always stays and still uses up count and bytes, so keeping one can make
        // older ones go sooner.
        const bool kept = keep.count(QFileInfo(e.path).fileName()) > 0;
        full = full || count >= maxPictures || bytes + e.bytes > maxBytes;
        if (kept || !full) {
            ++count;
            bytes += e.bytes;
        } else {
            out.push_back(e);
        }
    }
    return out;
}

void PictureFolder::prune(const std::set<QString> &keep, int maxPictures, qint64 maxBytes) const
{
    for (const Entry &e : beyond(keep, maxPictures, maxBytes))
        if (QFile::remove(e.path)) {
            thumbnails::remove(e.path);
            QFile::remove(recipeOf(e.path));
        }
    pruneRecipes();
}

QFileInfoList PictureFolder::partFiles() const
{
    QFileInfoList parts;
    if (path_.isEmpty())
        return parts;
    // Hidden is needed because part files are hidden; links are skipped so nothing outside the
    // folder is counted or removed.
    for (const char *sub : {".", "recipes", "thumbnails"}) {
        // Each name is looked at here, not matched against a pattern: to the
        // toolkit a pattern is a regular expression to compile, and this
        // runs while the program starts.
        QDirIterator it(QDir(path_).filePath(QLatin1String(sub)), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        while (it.hasNext()) {
            it.next();
            if (atomicfile::isPartName(it.fileName()))
                parts.push_back(it.fileInfo());
        }
    }
    return parts;
}

void PictureFolder::pruneRecipes() const
{
    const QDir recipes(QDir(path_).filePath(QStringLiteral("recipes")));
    const QFileInfoList files = recipes.entryInfoList({QStringLiteral("*.recipe")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : files) {
        // The picture's path is rebuilt from the recipe's name; the recipe is removed only when
        // that name parses as one given here and no such picture exists.
        const QString picture = QDir(path_).filePath(info.completeBaseName() + QStringLiteral(".png"));
        // Only names given here: anything else there is not ours.
        if (nameOf(QFileInfo(picture).fileName()) && !QFileInfo::exists(picture))
            QFile::remove(info.filePath());
    }
}
