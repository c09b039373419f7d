// Whole-file writes: either every new byte is there, or the old file is
// exactly as it was and the caller hears why.
#include "platform/AtomicFile.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened yields a visible marker rather than an empty array, so a comparison
// against expected contents fails with a readable value.
QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// An ASSERT here returns only from this helper; the calling test carries on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden and system entries are listed too, so a dot-named temporary left behind by a write is
// also caught.
QStringList leftovers(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

TEST(AtomicFile, ReplacesWholeAndKeepsTheOldFilesPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.png");
    put(path, "old contents");
    ::chmod(QFile::encodeName(path).constData(), 0600);

    const atomicfile::Result r = atomicfile::write(path, "new", atomicfile::Mode::Replace);
    ASSERT_TRUE(r) << r.reason.toStdString();
    EXPECT_EQ(contentsOf(path), "new");
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // The replacement keeps the old file's 0600 rather than taking a fresh default mode.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Only the target remains; no temporary file sits beside it.
    EXPECT_EQ(leftovers(dir), QStringList{"old.png"});
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileByteForByteAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.png");
    const QByteArray old(3000, 'o');
    put(path, old);
    // Both a short and a long picture: the short one fails only at the flush
    // in some writers, the long one in the middle of writing.
    for (int size : {5000, 1 << 20}) {
        atomicfile::Result r;
        {
            // The 4096-byte limit lies above the 3000-byte old file but below both write sizes; it
            // is lifted when the inner block ends, so the read-back and the listing below run
            // without it.
            FileSizeLimit limit(4096);
            r = atomicfile::write(path, QByteArray(size, 'n'), atomicfile::Mode::ReplaceFollowingLinks);
        }
        EXPECT_FALSE(r) << size;
        // EFBIG is the error the lowered limit causes, so the result must carry through the error
        // of the call that failed.
        EXPECT_EQ(r.error, EFBIG) << size;
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_EQ(contentsOf(path), old) << size;
        EXPECT_EQ(leftovers(dir), QStringList{"old.png"}) << "no half-written file stays behind";
    }
}

TEST(AtomicFile, LinksAreFollowedOnlyWhereTheUserAskedForIt)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.png");
    const QString link = dir.filePath("link.png");
    put(target, "real");
    ASSERT_TRUE(QFile::link(target, link));

    // Following links writes through to the target and leaves the link itself in place.
    ASSERT_TRUE(atomicfile::write(link, "saved", atomicfile::Mode::ReplaceFollowingLinks));
    EXPECT_EQ(contentsOf(target), "saved");
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Without following, the link is swapped for a regular file and its old target keeps the
    // earlier contents.
    ASSERT_TRUE(atomicfile::write(link, "kept", atomicfile::Mode::Replace));
    EXPECT_EQ(contentsOf(target), "saved") << "the file the link named is untouched";
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(link), "kept");
}

TEST(AtomicFile, ANewNameIsNeverTakenFromAnything)
{
    QTemporaryDir dir;
    const QString taken = dir.filePath("taken.png");
    const QString dangling = dir.filePath("dangling.png");
    put(taken, "first");
    // The link points at a name that does not exist, so it dangles.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dangling));

    // A dangling link counts as taken just like a real file: CreateNew fails with EEXIST and never
    // creates the link's missing target, which the check on nowhere below confirms.
    for (const QString &path : {taken, dangling}) {
        const atomicfile::Result r = atomicfile::write(path, "second", atomicfile::Mode::CreateNew);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, EEXIST);
    }
    EXPECT_EQ(contentsOf(taken), "first");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));

    EXPECT_TRUE(atomicfile::write(dir.filePath("fresh.png"), "new", atomicfile::Mode::CreateNew));
    EXPECT_EQ(contentsOf(dir.filePath("fresh.png")), "new");
    // Three entries: taken.png, dangling.png and fresh.png, with no temporary left beside them.
    EXPECT_EQ(leftovers(dir).size(), 3);
}

} // namespace
