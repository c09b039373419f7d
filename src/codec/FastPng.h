#pragma once
// Writes a picture as a PNG quickly: eight-bit RGB, each row filtered by its
// left neighbour and deflated at the fastest level. A drawing's flat colours
// come out about as small as with the toolkit's default settings, for a
// fraction of the work, which matters when a screenful is kept every few
// seconds while a child draws. Any viewer opens the file: it is a plain PNG.
#include <QByteArray>
#include <QImage>
#include <cstddef>

namespace fastpng {

// Up to this many bytes of filtered rows (a 3840x2160 screen's are 25 MB), a
// picture is deflated in one piece, by libdeflate: about a quarter less work
// than zlib, for a file up to a tenth bigger. A bigger picture streams
// through zlib a band of rows at a time, so that a keep never holds a second
// whole copy of a very big screen.
constexpr std::size_t kInOnePieceBytes = std::size_t(32) << 20;

// The picture's pixels (alpha is dropped; a canvas has none). Returns an
// empty array for a null picture or when deflating fails.
QByteArray encode(const QImage &picture, std::size_t inOnePiece = kInOnePieceBytes);

} // namespace fastpng
