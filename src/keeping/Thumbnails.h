#pragma once
// A small picture kept beside each kept picture (in thumbnails/, under the
// same name), so the Picture Book reads a few kilobytes a tile instead of
// decoding a screenful. Written with the picture; one that is missing or
// older than its picture is made again from the picture when it is read.
// The folder is none the store lists, so a thumbnail is never taken for a
// picture.
#include <QImage>
#include <QSize>
#include <QRgb>
#include <QString>
#include <vector>

namespace thumbnails {

// Fits the largest tile of the Picture Book (a fifth of a wide screen).
inline constexpr QSize kSize{400, 250};

// Where the thumbnail of a kept picture lives.
QString pathOf(const QString &picturePath);
// The picture made small a band of rows at a time, as a keep's bands come
// (see SnapshotCopy.h), without the picture ever being whole: most of the
// way by taking one pixel of each block, which is all a big screen needs to
// be read for, the last halving smoothly. As good to the eye at this size as
// smoothing all the way, for a small part of the work.
class Shrinker
{
public:
    explicit Shrinker(QSize picture);
    // The picture's next `count` rows, its width of pixels each, one after
    // another.
    void addRows(const QRgb *rows, int count);
    // Once every row is in.
    QImage result() const;

private:
    QSize picture_;
    QSize size_;          // the thumbnail's
    QImage taken_;        // the pixels taken, twice the thumbnail's size (or the whole of a small picture)
    std::vector<int> xs_; // which column each of taken_'s comes from
    int row_ = 0;         // the next row of the picture
    int takenRow_ = 0;    // the next row of taken_
};

// The picture made small, keeping its shape (as Shrinker makes it).
QImage scaledFrom(const QImage &picture);
// Writes the thumbnail of the picture at picturePath; false if it could not
// be (the picture is kept all the same).
bool write(const QString &picturePath, const QImage &picture);
// The same, from the picture made small already.
bool writeSmall(const QString &picturePath, const QImage &small);
// The thumbnail of the picture at picturePath: read when it is there and as
// new as the picture, otherwise made from the picture and written for next
// time. Only plain files are read, never through a link. A null image, with
// the reason in *why, when the picture is damaged.
QImage read(const QString &picturePath, QString *why);
// Removes the thumbnail of a picture that is gone.
void remove(const QString &picturePath);

} // namespace thumbnails
