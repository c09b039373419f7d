// Pictures kept without anyone saving: when they are written, where, how
// many stay, and what happens when the folder cannot take them.
#include "platform/KeepSchedule.h"
#include "platform/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

TEST(PictureStore, OneFilePerRunNamedByItsStartAndWrittenWhole)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), at(30));
    EXPECT_TRUE(store.canKeep()) << store.whyNot().toStdString();
    EXPECT_EQ(QFileInfo(store.runFile()).fileName(), QStringLiteral("2026-12-14 08-30-00.123.png"));
    EXPECT_TRUE(store.pictures().empty()); // nothing drawn, nothing written

    store.keepInBackground(picture(0xFFFF0000));
    store.waitIdle();
    store.keepInBackground(picture(0xFF00FF00)); // the same run: the same file
    store.waitIdle();
    ASSERT_EQ(store.pictures().size(), 1u);
    EXPECT_EQ(QImage(store.runFile()).pixel(5, 5), 0xFF00FF00u);

    EXPECT_TRUE(store.keepNow(picture(0xFF0000FF)));
    EXPECT_EQ(QImage(store.runFile()).pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(store.pictures().front().started, at(30));
}

TEST(PictureStore, KeepsTheNewestSixtyOrThreeHundredMegabytesAndNothingElse)
{
    struct Case
    {
        const char *what;
        int earlier;          // pictures from earlier runs, minutes 0.. (newer later)
        qint64 bytesEach;
        int kept;             // of the earlier ones, after this run's write
    };
    const Case cases[] = {
        {"few and small", 10, 100, 10},
        {"too many", 70, 100, 59}, // with this run's own, sixty
        {"too big", 5, 100'000'000, 2},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.filePath("pictures");
        QDir().mkpath(folder);
        for (int i = 0; i < c.earlier; ++i) {
            const QDateTime when = at(0).addSecs(60 * i);
            QFile f(QDir(folder).filePath(when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")) + ".png"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(c.bytesEach));
        }
        // The user's own pictures in the same folder are never touched.
        for (const char *own : {"my drawing.png", "QuorvelDraw 2026-12-14 08-00.png", "notes.txt"}) {
            QFile f(QDir(folder).filePath(own));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }

        PictureStore store(folder, at(0).addDays(1));
        ASSERT_TRUE(store.keepNow(picture(0xFFFFFFFF)));
        const std::vector<PictureStore::Entry> left = store.pictures();
        ASSERT_EQ(int(left.size()), c.kept + 1) << c.what;
        EXPECT_EQ(left.front().path, store.runFile()) << c.what;
        // The newest of the earlier ones stayed, the oldest went.
        EXPECT_EQ(left.back().started, at(0).addSecs(60 * (c.earlier - c.kept))) << c.what;
        for (const char *own : {"my drawing.png", "QuorvelDraw 2026-12-14 08-00.png", "notes.txt"})
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(own))) << c.what << ": " << own;
    }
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
    EXPECT_FALSE(store.keepNow(picture(0xFFFFFFFF)));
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
    store.keepInBackground(picture(0xFFFFFFFF));
    store.waitIdle();
    EXPECT_FALSE(store.canKeep());
    EXPECT_TRUE(store.pictures().empty());
}

} // namespace
