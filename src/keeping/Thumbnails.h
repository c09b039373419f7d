#pragma once
// A small picture kept beside each kept picture (in thumbnails/, under the
// same name), so the Picture Book reads a few kilobytes a tile instead of
// decoding a screenful. Written with the picture; one that is missing or
// older than its picture is made again from the picture when it is read.
// The folder is none the store lists, so a thumbnail is never taken for a
// picture.
#include <QImage>
#include <QSize>
#include <QString>

namespace thumbnails {

// Fits the largest tile of the Picture Book (a fifth of a wide screen).
inline constexpr QSize kSize{400, 250};

// Where the thumbnail of a kept picture lives.
QString pathOf(const QString &picturePath);
// The picture made small, keeping its shape.
QImage scaledFrom(const QImage &picture);
// Writes the thumbnail of the picture at picturePath; false if it could not
// be (the picture is kept all the same).
bool write(const QString &picturePath, const QImage &picture);
// The thumbnail of the picture at picturePath: read when it is there and as
// new as the picture, otherwise made from the picture and written for next
// time. Only plain files are read, never through a link. A null image, with
// the reason in *why, when the picture is damaged.
QImage read(const QString &picturePath, QString *why);
// Removes the thumbnail of a picture that is gone.
void remove(const QString &picturePath);

} // namespace thumbnails
