#pragma once
// The folder kept pictures live in, and what it holds: the names this
// program gives its pictures, numbered in the order they were written; each
// picture's recipe in recipes/ and thumbnail in thumbnails/; and the limits
// the oldest are let go at. Only files with names given here are ever
// listed or removed, never through a link: pictures the user saved
// somewhere are theirs.
#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class QByteArray;

class PictureFolder
{
public:
    // What a kept picture's file name says: when it was begun, by the clock
    // of the day, and its place in the order of writing, which holds when
    // that clock was set back. Names from before the numbering have none
    // (-1) and count as older than any numbered one.
    struct Name
    {
        QDateTime drawn;
        qint64 sequence = -1;
    };
    struct Entry
    {
        QString path;
        QDateTime drawn;
        qint64 sequence = -1;
        qint64 bytes = 0;
        // Its recipe lies beside it, so the book can offer to replay it.
        bool watchable = false;
    };

    // path: the folder, made on the first write; empty when there is nowhere
    // to keep pictures.
    explicit PictureFolder(QString path);

    // The usual place: the user's data folder for this program, pictures/.
    // Empty when HOME is not set or not a full path: the toolkit would then
    // fall back to the root of the file system.
    static QString defaultPath();
    // Why defaultPath() is empty, in words for a parent.
    static QString whyNoDefault();
    // Where the recipe of a kept picture lives (in recipes/, under the
    // picture's name). It goes wherever the picture goes: it is written
    // after it, replaced with it and removed with it.
    static QString recipeOf(const QString &picturePath);
    // Whether a file name is one given here, and what it says.
    static std::optional<Name> nameOf(const QString &fileName);

    QString path() const { return path_; }
    // Makes the folder if it is not there; the reason, in words for a
    // parent, when it cannot be made.
    QString make() const;
    // Clears away what an earlier run left half-written when it was killed:
    // nobody will ever finish it, and it takes room from the book. A file a
    // writer still holds stays.
    void removeLeftovers() const;

    // Writes bytes under a new name nothing holds yet, stamped `when` and
    // numbered after every kept picture in the folder (another run's too),
    // so the order of writing can be read back whatever the clock said. The
    // path, or empty with the reason in *why.
    QString create(const QDateTime &when, const QByteArray &bytes, QString *why);
    // The same for bytes written already: `name` gives them the path it is
    // handed (as atomicfile's CreateNew does), failing with EEXIST when the
    // name is taken.
    QString create(const QDateTime &when, const std::function<atomicfile::Result(const QString &)> &name,
                   QString *why);

    // The kept pictures (plain files with names given here, never links),
    // newest first in the order they were written.
    std::vector<Entry> pictures() const;
    // Removes the oldest kept pictures beyond maxPictures and maxBytes,
    // whichever comes first, but never one named in `keep`; their
    // thumbnails and recipes go with them, and recipes whose picture is
    // gone too. Half-written files count toward the bytes while they exist.
    void prune(const std::set<QString> &keep, int maxPictures, qint64 maxBytes) const;
    // The pictures those limits would remove, oldest last; none of `keep`.
    std::vector<Entry> beyond(const std::set<QString> &keep, int maxPictures, qint64 maxBytes) const;

private:
    // Hidden files half-written by a keep (see atomicfile::isPartName) in
    // the folder, recipes/ and thumbnails/.
    QFileInfoList partFiles() const;
    // Recipes whose picture is gone (removed by hand, say).
    void pruneRecipes() const;

    QString path_;
    // Touched only by whoever creates files, one at a time.
    qint64 lastSequence_ = 0;
};
