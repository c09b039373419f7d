#pragma once
// Writes a picture as a PNG quickly: eight-bit RGB, each row filtered by its
// left neighbour and deflated at zlib's fastest level, matching runs only. A
// drawing's flat colours come out about as small as with the toolkit's
// default settings, for a fraction of the work, which matters when a screenful is kept every few
// seconds while a child draws. Any viewer opens the file: it is a plain PNG.
#include <QByteArray>
#include <QImage>

namespace fastpng {

// The picture's pixels (alpha is dropped; a canvas has none). Returns an
// empty array for a null picture or when zlib fails.
QByteArray encode(const QImage &picture, int level = 1);

} // namespace fastpng
