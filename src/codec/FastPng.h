#pragma once
// Writes a picture as a PNG quickly: eight-bit RGB, each row filtered by its
// left neighbour and deflated at the fastest level. A drawing's flat colours
// come out about as small as with the toolkit's default settings, for a
// fraction of the work, which matters when a screenful is kept every few
// seconds while a child draws. Any viewer opens the file: it is a plain PNG.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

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

// The CRC-32 that PNG chunks (and the recipes' checksums) use, continued
// from `crc` (0 to begin), by the quickest means at hand.
std::uint32_t crc(std::uint32_t crc, const void *data, std::size_t size);

// The same file made a band of rows at a time, for a picture nobody holds
// whole. Up to `inOnePiece` bytes of filtered rows (a 4K screen's), the rows
// are filtered as they come and deflated in one piece at the end, by
// libdeflate, as encode() does: a keep costs what it did when the whole
// canvas was copied, and holds three quarters of that copy. A bigger picture
// is filtered and deflated as it comes (through zlib, which can go on where
// it stopped) and the bytes go to `sink` a chunk at a time, so the encoder
// holds about a megabyte whatever the picture's size.
class Encoder
{
public:
    // Takes the bytes of the file in order; false stops the encoding.
    using Sink = std::function<bool(const char *data, std::size_t size)>;

    Encoder(int width, int height, Sink sink, std::size_t inOnePiece = kInOnePieceBytes);
    ~Encoder();
    Encoder(const Encoder &) = delete;
    Encoder &operator=(const Encoder &) = delete;

    // The next `count` rows of the picture, eight-bit RGB in 32-bit pixels
    // (QImage::Format_RGB32's layout), `stride` bytes apart.
    bool addRows(const uchar *rows, std::ptrdiff_t stride, int count);
    // Once every row is in: the end of the file. False when anything failed
    // on the way, or rows are missing.
    bool finish();

private:
    bool deflateSome(bool last);
    bool writeChunk(const char type[4], const unsigned char *data, std::size_t size);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace fastpng
