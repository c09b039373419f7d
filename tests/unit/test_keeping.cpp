// Pictures kept without anyone saving: when they are written, where, how
// many stay, and what happens when the folder cannot take them.
#include "KeepInBands.h"
#include "keeping/KeepSchedule.h"
#include "keeping/PictureStore.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(KeepSchedule, WritesAfterAQuietSpellButNeverLetsMuchWorkWait)
{
    KeepSchedule s;
    EXPECT_FALSE(s.pending());
    EXPECT_FALSE(s.due(100000)); // nothing drawn: nothing to keep

    // One stroke, then nothing: kept two seconds after it.
    s.changed(1000);
    EXPECT_EQ(s.dueAt(), 3000);
    EXPECT_FALSE(s.due(2999));
    EXPECT_TRUE(s.due(3000));
    s.taken();
    EXPECT_FALSE(s.pending());

    // Drawing on without a pause (a change every half second): the quiet
    // spell never comes, but five seconds after the first change it is kept.
    for (qint64 t = 10000; t <= 16000; t += 500) {
        s.changed(t);
        if (s.due(t)) {
            EXPECT_EQ(t, 15000);
            s.taken();
        }
    }
    // The changes after that write wait for their own turn.
    EXPECT_TRUE(s.pending());
    EXPECT_EQ(s.dueAt(), 18000);
}

QImage picture(QRgb colour, QSize size = QSize(64, 48))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 12, 14), QTime(8, minute, 0, 123));
}

QImage drawing(QRgb dot = 0xFF000000)
{
    QImage img = picture(0xFFFFFFFF);
    img.setPixel(10, 10, dot);
    return img;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void touch(const QString &path, qint64 size = 4)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_TRUE(f.resize(size));
}

TEST(PictureStore, EachSheetIsKeptInAFileOfItsOwnNamedWhenBegunAndWrittenWhole)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), at(30));
    EXPECT_TRUE(store.canKeep()) << store.whyNot().toStdString();
    EXPECT_TRUE(store.pictures().empty()); // nothing drawn, nothing written
    EXPECT_TRUE(store.fileOf(0).isEmpty());

    store.keepInBackground(0, drawing(0xFFFF0000));
    store.waitIdle();
    store.keepInBackground(0, drawing(0xFF00FF00)); // the same sheet: the same file
    store.waitIdle();
    ASSERT_EQ(store.pictures().size(), 1u);
    // The first file is named by the run's start, and numbered.
    EXPECT_EQ(QFileInfo(store.fileOf(0)).fileName(), QStringLiteral("2026-12-14 08-30-00.123 1.png"));
    EXPECT_EQ(QImage(store.fileOf(0)).pixel(10, 10), 0xFF00FF00u);
    EXPECT_EQ(store.pictures().front().drawn, at(30));

    // Another sheet: another file, numbered after it; the first stays.
    EXPECT_TRUE(store.keepNow(1, drawing(0xFF0000FF)));
    EXPECT_NE(store.fileOf(1), store.fileOf(0));
    EXPECT_EQ(QImage(store.fileOf(1)).pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(QImage(store.fileOf(0)).pixel(10, 10), 0xFF00FF00u);
    const std::vector<PictureStore::Entry> kept = store.pictures();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].path, store.fileOf(1));
    EXPECT_EQ(kept[0].sequence, 2);
    // Nothing but the pictures and their thumbnails: no temporary file left
    // beside them.
    const QStringList names{QFileInfo(store.fileOf(0)).fileName(), QFileInfo(store.fileOf(1)).fileName()};
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList(names + QStringList{"thumbnails"}));
    EXPECT_EQ(QDir(store.folder() + "/thumbnails").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              names);
}

TEST(PictureStore, ABlankCanvasIsNeverKeptOverADrawingAndBlankPaperStartsNoFile)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), at(31));
    // Sheet 0: a drawing, then the canvas undone back to blank.
    ASSERT_TRUE(store.keepNow(0, drawing()));
    const QByteArray kept = bytesOf(store.fileOf(0));
    EXPECT_TRUE(store.keepNow(0, picture(0xFFFFFFFF)));
    store.keepInBackground(0, picture(0xFFFFFF00));
    store.waitIdle();
    EXPECT_EQ(bytesOf(store.fileOf(0)), kept);
    EXPECT_TRUE(store.holdsDrawing(0));

    // Sheet 1: "Clear" leaves white paper, which is nothing to keep, and
    // neither is a page of a colour the child chose (a swatch, then Undo,
    // would leave it in the book as the newest picture, of nothing) ...
    EXPECT_TRUE(store.keepNow(1, picture(0xFFFFFFFF)));
    EXPECT_TRUE(store.fileOf(1).isEmpty());
    EXPECT_FALSE(store.holdsDrawing(1));
    store.keepInBackground(2, picture(0xFFFFFF00));
    store.waitIdle();
    EXPECT_TRUE(store.keepNow(2, picture(0xFF00C000)));
    EXPECT_TRUE(store.fileOf(2).isEmpty());
    EXPECT_EQ(store.pictures().size(), 1u);
    // ... until something is drawn on it.
    QImage onColour = picture(0xFF00C000);
    onColour.setPixel(2, 2, 0xFF000000);
    EXPECT_TRUE(store.keepNow(2, onColour));
    EXPECT_EQ(QImage(store.fileOf(2)).pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(store.pictures().size(), 2u);
}

TEST(PictureStore, KeepsTheNewestSixtyOrThreeHundredMegabytesOrAParentsLimitsAndNothingElse)
{
    struct Case
    {
        const char *what;
        int earlier;          // pictures from earlier runs, minutes 0.. (newer later)
        qint64 bytesEach;
        int kept;             // of the earlier ones, after this run's write
        int maxPictures = PictureStore::kMaxPictures; // a parent's own limits
        qint64 maxBytes = PictureStore::kMaxBytes;
    };
    const Case cases[] = {
        {"few and small", 10, 100, 10},
        {"too many", 70, 100, 59}, // with this run's own, sixty
        {"too big", 5, 100'000'000, 2},
        {"more than a parent's ten", 20, 100, 9, 10},
        {"more than a parent's megabyte", 5, 400'000, 2, 60, 1'000'000},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.filePath("pictures");
        QDir().mkpath(folder);
        QDir().mkpath(folder + "/thumbnails");
        for (int i = 0; i < c.earlier; ++i) {
            const QString name = at(0).addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")) + ".png";
            touch(QDir(folder).filePath(name), c.bytesEach);
            touch(QDir(folder).filePath("thumbnails/" + name));
        }
        // The user's own pictures in the same folder are never touched.
        for (const char *own : {"my drawing.png", "QuorvelDraw 2026-12-14 08-00.png", "notes.txt"})
            touch(QDir(folder).filePath(own));

        PictureStore store(folder, at(0).addDays(1));
        store.setLimits(c.maxPictures, c.maxBytes);
        ASSERT_TRUE(store.keepNow(0, drawing()));
        const std::vector<PictureStore::Entry> left = store.pictures();
        ASSERT_EQ(int(left.size()), c.kept + 1) << c.what;
        EXPECT_EQ(left.front().path, store.fileOf(0)) << c.what;
        // The newest of the earlier ones stayed, the oldest went.
        EXPECT_EQ(left.back().drawn, at(0).addSecs(60 * (c.earlier - c.kept))) << c.what;
        for (const char *own : {"my drawing.png", "QuorvelDraw 2026-12-14 08-00.png", "notes.txt"})
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(own))) << c.what << ": " << own;
        // A thumbnail goes with its picture, and only then; none is ever
        // taken for a picture.
        QStringList pictures;
        for (const PictureStore::Entry &e : left)
            pictures << QFileInfo(e.path).fileName();
        pictures.sort();
        EXPECT_EQ(QDir(folder + "/thumbnails").entryList(QDir::Files, QDir::Name), pictures) << c.what;
    }
}

TEST(PictureStore, RetentionFollowsTheOrderOfWritingWhenTheClockWasSetBack)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    QDir().mkpath(folder);
    // Two pictures from before names were numbered, then 58 numbered ones
    // written while the clock went backwards a day at a time (a dead
    // battery): the newest of them carries the oldest date.
    touch(QDir(folder).filePath("2027-06-01 10-00-00.000.png"));
    touch(QDir(folder).filePath("2027-06-02 10-00-00.000.png"));
    for (int n = 1; n <= 58; ++n)
        touch(QDir(folder).filePath(at(0).addDays(-n).toString("yyyy-MM-dd HH-mm-ss.zzz") + QString(" %1.png").arg(n)));
    // A link and a FIFO with our names are not ours: not counted, not shown,
    // not removed, and the link's target is left alone.
    touch(dir.filePath("target.png"));
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("target.png")).constData(),
                        QFile::encodeName(QDir(folder).filePath("2020-01-01 00-00-00.000 99.png")).constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(folder).filePath("2020-01-01 00-00-00.000 98.png")).constData(), 0600), 0);

    PictureStore store(folder, at(0).addDays(-100)); // the clock is further back still
    ASSERT_TRUE(store.keepNow(0, drawing()));
    ASSERT_TRUE(store.keepNow(1, drawing(0xFFFF0000)));
    const std::vector<PictureStore::Entry> left = store.pictures();
    ASSERT_EQ(left.size(), 60u);
    // Numbered after the link's number too: no name of ours is reused.
    EXPECT_EQ(left[0].path, store.fileOf(1));
    EXPECT_EQ(left[0].sequence, 101);
    EXPECT_EQ(left[1].path, store.fileOf(0));
    // The two unnumbered ones went first, although their dates are the newest.
    EXPECT_EQ(left.back().sequence, 1);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("2027-06-01 10-00-00.000.png")));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("2027-06-02 10-00-00.000.png")));
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath("2020-01-01 00-00-00.000 99.png")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("2020-01-01 00-00-00.000 98.png")));
    EXPECT_TRUE(QFile::exists(dir.filePath("target.png")));

    // However many more are written, this run's own pictures all stay.
    for (int sheet = 2; sheet < 70; ++sheet)
        ASSERT_TRUE(store.keepNow(sheet, drawing(0xFF000000 | quint32(sheet))));
    const std::vector<PictureStore::Entry> later = store.pictures();
    EXPECT_EQ(later.size(), 70u);
    for (int sheet = 0; sheet < 70; ++sheet)
        EXPECT_TRUE(QFile::exists(store.fileOf(sheet))) << sheet;
}

TEST(PictureStore, TwoRunsStartedInTheSameMillisecondKeepTwoPictures)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    PictureStore first(folder, at(40));
    PictureStore second(folder, at(40));
    // Written side by side from two threads, as two programs would.
    first.keepInBackground(0, drawing(0xFFFF0000));
    second.keepInBackground(0, drawing(0xFF0000FF));
    first.waitIdle();
    second.waitIdle();
    ASSERT_FALSE(first.fileOf(0).isEmpty());
    ASSERT_FALSE(second.fileOf(0).isEmpty());
    EXPECT_NE(first.fileOf(0), second.fileOf(0));
    EXPECT_EQ(QImage(first.fileOf(0)).pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(QImage(second.fileOf(0)).pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(first.pictures().size(), 2u);
}

TEST(PictureStore, AFolderThatCannotBeWrittenSaysWhyAndNothingBreaks)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere; the end-to-end test covers a folder that is a file";
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    QDir().mkpath(folder);
    ::chmod(folder.toLocal8Bit().constData(), 0500);
    PictureStore store(folder, at(1));
    EXPECT_FALSE(store.canKeep());
    EXPECT_TRUE(store.whyNot().contains("cannot be written")) << store.whyNot().toStdString();
    EXPECT_FALSE(store.keepNow(0, drawing()));
    ::chmod(folder.toLocal8Bit().constData(), 0700);
}

TEST(PictureStore, AFolderInTheWayOfAFileSaysWhy)
{
    // Where the folder should be there is a file: nothing can be made there,
    // whoever runs the program.
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PictureStore store(folder, at(2));
    EXPECT_FALSE(store.canKeep());
    EXPECT_TRUE(store.whyNot().contains("cannot be made")) << store.whyNot().toStdString();
    store.keepInBackground(0, drawing());
    store.waitIdle();
    EXPECT_FALSE(store.canKeep());
    EXPECT_TRUE(store.pictures().empty());
}

TEST(PictureStore, AFullDiskLeavesTheLastGoodPictureWholeAndSaysWhy)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), at(50));
    ASSERT_TRUE(store.keepNow(0, drawing()));
    const QByteArray good = bytesOf(store.fileOf(0));

    // Noise does not compress: far more than the disk has room for.
    QImage noisy(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        QRandomGenerator(7 + y).fillRange(reinterpret_cast<quint32 *>(noisy.scanLine(y)), noisy.width());
    {
        FileSizeLimit full(rlim_t(good.size()) + 100);
        EXPECT_FALSE(store.keepNow(0, noisy));   // over the kept picture
        EXPECT_FALSE(store.keepNow(1, noisy));   // a new sheet
        store.keepInBackground(0, noisy);        // and from the writing thread
        store.waitIdle();
        keepInBands(store, 0, noisy);            // and as it comes, a band at a time
        store.waitIdle();
    }
    EXPECT_EQ(bytesOf(store.fileOf(0)), good);
    EXPECT_TRUE(store.fileOf(1).isEmpty());
    EXPECT_FALSE(store.canKeep());
    EXPECT_TRUE(store.whyNot().contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << store.whyNot().toStdString();
    // Nothing half-written left behind, not even hidden.
    const QStringList names{QFileInfo(store.fileOf(0)).fileName()};
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden), names);
    EXPECT_EQ(QDir(store.folder() + "/thumbnails").entryList(QDir::Files | QDir::Hidden), names);

    // Room again: the next write lands and the reason goes.
    EXPECT_TRUE(store.keepNow(1, noisy));
    EXPECT_TRUE(store.canKeep());
    EXPECT_EQ(QImage(store.fileOf(1)).convertToFormat(QImage::Format_RGB32), noisy);
}

TEST(PictureStore, WithoutARealHomeNothingIsKeptAnywhereAndTheReasonIsGiven)
{
    struct Case
    {
        const char *home; // nullptr: not set
        const char *reason;
    };
    const Case cases[] = {
        {nullptr, "HOME is not set"},
        {"", "HOME is not set"},
        {"kids/home", "not a full path"},
    };
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QString savedDir = QDir::currentPath();
    const bool rootHadLocal = QFileInfo::exists("/.local");
    for (const Case &c : cases) {
        // Run from an empty folder, so anything made relative to it shows.
        QTemporaryDir cwd;
        ASSERT_TRUE(QDir::setCurrent(cwd.path()));
        if (c.home)
            qputenv("HOME", c.home);
        else
            qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");

        EXPECT_TRUE(PictureStore::defaultFolder().isEmpty()) << c.reason;
        {
            PictureStore store(PictureStore::defaultFolder(), at(55));
            EXPECT_FALSE(store.canKeep());
            EXPECT_TRUE(store.whyNot().contains(c.reason)) << store.whyNot().toStdString();
            EXPECT_FALSE(store.keepNow(0, drawing()));
            EXPECT_TRUE(store.pictures().empty());
        }
        EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << c.reason;
        EXPECT_EQ(QFileInfo::exists("/.local"), rootHadLocal) << c.reason;
    }
    QDir::setCurrent(savedDir);
    qputenv("HOME", savedHome);
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
}

} // namespace

// The book offers "Watch" only for a picture whose recipe is there to read:
// a plain file beside it in recipes/, not a folder of that name, not one
// left from a picture that is gone.
TEST(PictureStore, APictureCanBeWatchedOnlyWithItsRecipeBesideIt)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), at(30));
    for (int sheet = 0; sheet < 3; ++sheet)
        ASSERT_TRUE(store.keepNow(sheet, drawing(0xFF0000FF + sheet)));
    QDir().mkpath(store.folder() + "/recipes");
    auto recipeOf = [&store](int sheet) { return PictureStore::recipeOf(store.fileOf(sheet)); };
    QFile recipe(recipeOf(0));
    ASSERT_TRUE(recipe.open(QIODevice::WriteOnly));
    recipe.close();
    QDir().mkpath(recipeOf(1)); // a folder where the recipe would be
    QFile orphan(store.folder() + "/recipes/2020-01-01 00-00-00.000 9.recipe");
    ASSERT_TRUE(orphan.open(QIODevice::WriteOnly));
    orphan.close();

    std::map<QString, bool> watchable;
    for (const PictureStore::Entry &e : store.pictures())
        watchable[e.path] = e.watchable;
    ASSERT_EQ(watchable.size(), 3u);
    EXPECT_TRUE(watchable[store.fileOf(0)]);
    EXPECT_FALSE(watchable[store.fileOf(1)]);
    EXPECT_FALSE(watchable[store.fileOf(2)]);
}
