#pragma once
// Writing a whole file so that it either holds all the new bytes or stays
// exactly as it was: the bytes go to a fresh file beside it, every write and
// the final flush to the disk are checked, and only then does the new file
// take the name. A full disk, a pulled stick or a crash part-way leave the
// old file byte for byte, and the caller learns why.
#include <QByteArray>
#include <QString>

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

// The fresh files write() makes beside the target are hidden and end in
// ".part"; one is left behind only when its writer ended part-way (a crash,
// kill -9, a power cut).
bool isPartName(const QString &fileName);
// Removes such a leftover, but only a plain file no writer holds any more:
// a write under way, in this program or another, keeps its file.
bool removeIfLeftover(const QString &path);

} // namespace atomicfile
