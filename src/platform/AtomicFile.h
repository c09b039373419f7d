#pragma once
// Writing a whole file so that it either holds all the new bytes or stays
// exactly as it was: the bytes go to a fresh file beside it, every write and
// the final flush to the disk are checked, and only then does the new file
// take the name. A full disk, a pulled stick or a crash part-way leave the
// old file byte for byte, and the caller learns why.
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace atomicfile {

enum class Mode {
    // Replaces whatever file has the name; a link is followed to the file it
    // names, as a user saving over a link to their picture expects.
    ReplaceFollowingLinks,
    // Replaces the file of that name itself, never writing through a link.
    Replace,
    // Fails with EEXIST when the name is taken, by anything at all.
    CreateNew,
};

struct Result
{
    bool ok = false;
    int error = 0;  // errno of the step that failed
    QString reason; // the system's words for it, e.g. "No space left on device"
    explicit operator bool() const { return ok; }
};

Result write(const QString &path, const QByteArray &bytes, Mode mode);

// The same, for bytes that come a piece at a time (a picture encoded as it
// is copied): nothing but the piece at hand is held in memory. The fresh
// file is made beside `beside` at once; commit() gives it a name, as
// write() does, and a stream that never took a name leaves no file behind.
class Stream
{
public:
    explicit Stream(const QString &beside);
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // False (and the reason kept for commit) once a write failed.
    bool append(const char *data, std::size_t size);
    // Not ok, with the reason, once a write failed.
    Result status() const;
    // Flushes the bytes to the disk and gives them the name. With CreateNew,
    // a name that is taken fails with EEXIST and another may be tried.
    Result commit(const QString &path, Mode mode);

private:
    QByteArray tempName_;
    int fd_ = -1;
    int error_ = 0;     // the first write that failed
    bool flushed_ = false;
    bool named_ = false;
};

// The fresh files write() makes beside the target are hidden and end in
// ".part"; one is left behind only when its writer ended part-way (a crash,
// kill -9, a power cut).
bool isPartName(const QString &fileName);
// Removes such a leftover, but only a plain file no writer holds any more:
// a write under way, in this program or another, keeps its file.
bool removeIfLeftover(const QString &path);

} // namespace atomicfile
