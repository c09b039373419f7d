#include "codec/FastPng.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <libdeflate.h>
#include <memory>
#include <vector>
#include <zlib.h>

namespace {
constexpr std::size_t kChunkBytes = std::size_t(1) << 20;
constexpr std::size_t kBatchBytes = std::size_t(256) << 10;

void appendChunk(QByteArray &out, const char type[4], const unsigned char *data, std::size_t size)
{
    unsigned char head[8];
    qToBigEndian<quint32>(quint32(size), head);
    std::memcpy(head + 4, type, 4);
    out.append(reinterpret_cast<const char *>(head), 8);
    if (size)
        out.append(reinterpret_cast<const char *>(data), qsizetype(size));
    std::uint32_t crc = fastpng::crc(0, head + 4, 4);
    if (size)
        crc = fastpng::crc(crc, data, size);
    unsigned char tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
}

// The file's signature and its header chunk.
QByteArray head(int width, int height)
{
    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    unsigned char ihdr[13];
    qToBigEndian<quint32>(quint32(width), ihdr);
    qToBigEndian<quint32>(quint32(height), ihdr + 4);
    ihdr[8] = 8;  // bits per channel
    ihdr[9] = 2;  // RGB
    ihdr[10] = 0; // deflate
    ihdr[11] = 0; // adaptive filtering, one filter per row
    ihdr[12] = 0; // not interlaced
    appendChunk(out, "IHDR", ihdr, sizeof ihdr);
    return out;
}

// One row as PNG wants it: the filter byte (1, "Sub": each byte less the one
// a pixel to its left), then the bytes. Each pixel is taken against its
// neighbour in the source row, so the loop carries nothing from one pixel to
// the next.
void filterRow(const QRgb *pixels, int width, unsigned char *out)
{
    out[0] = 1;
    unsigned char *p = out + 1;
    p[0] = static_cast<unsigned char>(qRed(pixels[0]));
    p[1] = static_cast<unsigned char>(qGreen(pixels[0]));
    p[2] = static_cast<unsigned char>(qBlue(pixels[0]));
    for (int x = 1; x < width; ++x) {
        const QRgb c = pixels[x], left = pixels[x - 1];
        p[3 * x] = static_cast<unsigned char>(qRed(c) - qRed(left));
        p[3 * x + 1] = static_cast<unsigned char>(qGreen(c) - qGreen(left));
        p[3 * x + 2] = static_cast<unsigned char>(qBlue(c) - qBlue(left));
    }
}

// libdeflate, loaded at the first picture kept rather than with the program:
// nothing before then deflates anything, and a library linked in is read
// and relocated at every start. Null where it cannot be loaded; zlib, which
// the program links anyway, does the work then.
struct Deflater
{
    decltype(&libdeflate_alloc_compressor) alloc = nullptr;
    decltype(&libdeflate_zlib_compress_bound) bound = nullptr;
    decltype(&libdeflate_zlib_compress) compress = nullptr;
    decltype(&libdeflate_free_compressor) release = nullptr;
    decltype(&libdeflate_crc32) crc32 = nullptr;
    decltype(&libdeflate_adler32) adler32 = nullptr;
};

const Deflater *deflater()
{
    static const Deflater loaded = [] {
        Deflater d;
        // Stays loaded for the rest of the run.
        void *library = dlopen(QD_LIBDEFLATE_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return d;
        d.alloc = reinterpret_cast<decltype(d.alloc)>(dlsym(library, "libdeflate_alloc_compressor"));
        d.bound = reinterpret_cast<decltype(d.bound)>(dlsym(library, "libdeflate_zlib_compress_bound"));
        d.compress = reinterpret_cast<decltype(d.compress)>(dlsym(library, "libdeflate_zlib_compress"));
        d.release = reinterpret_cast<decltype(d.release)>(dlsym(library, "libdeflate_free_compressor"));
        d.crc32 = reinterpret_cast<decltype(d.crc32)>(dlsym(library, "libdeflate_crc32"));
        d.adler32 = reinterpret_cast<decltype(d.adler32)>(dlsym(library, "libdeflate_adler32"));
        if (!d.alloc || !d.bound || !d.compress || !d.release || !d.crc32 || !d.adler32)
            d = Deflater{};
        return d;
    }();
    return loaded.alloc ? &loaded : nullptr;
}

// Filtered rows deflated in one piece into one IDAT chunk, appended to
// `out` (which goes to the encoder's sink, so it is not trimmed to size).
bool deflateRows(const Deflater &library, const unsigned char *rows, std::size_t rowsSize, QByteArray &out)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        library.alloc(1), library.release);
    if (!compressor)
        return false;
    // Deflated straight into the file's bytes, after room for the chunk's
    // length and type; the length and check follow once it is known.
    const std::size_t bound = library.bound(compressor.get(), rowsSize);
    const qsizetype start = out.size();
    out.resize(start + 8 + qsizetype(bound));
    auto *data = reinterpret_cast<unsigned char *>(out.data()) + start;
    const std::size_t size = library.compress(compressor.get(), rows, rowsSize, data + 8, bound);
    if (size == 0)
        return false;
    qToBigEndian<quint32>(quint32(size), data);
    std::memcpy(data + 4, "IDAT", 4);
    const std::uint32_t crc = library.crc32(0, data + 4, 4 + size);
    out.resize(start + 8 + qsizetype(size));
    unsigned char tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
    return true;
}

} // namespace

std::uint32_t fastpng::crc(std::uint32_t crc, const void *data, std::size_t size)
{
    // libdeflate's is several times quicker than zlib's.
    if (const Deflater *library = deflater())
        return library->crc32(crc, data, size);
    return std::uint32_t(crc32_z(uLong(crc), static_cast<const Bytef *>(data), size));
}

QByteArray fastpng::encode(const QImage &picture, std::size_t inOnePiece)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // In one piece or, bigger, a band at a time (see Encoder).
    QByteArray out;
    Encoder encoder(
        width, height,
        [&out](const char *data, std::size_t size) {
            out.append(data, qsizetype(size));
            return true;
        },
        inOnePiece);
    if (!encoder.addRows(rgb.constBits(), rgb.bytesPerLine(), height) || !encoder.finish())
        return {};
    return out;
}

struct fastpng::Encoder::State
{
    Sink sink;
    int width = 0;
    int height = 0;
    int rowsIn = 0;
    std::uint32_t adler = 1; // of the filtered rows, as zlib's trailer wants
    // libdeflate's checksum, where it could be loaded.
    decltype(&libdeflate_adler32) adler32 = deflater() ? deflater()->adler32 : nullptr;
    bool ok = true;
    bool finished = false;
    // Small enough, and libdeflate at hand: the filtered rows gathered and
    // deflated in one piece at the end, as a whole picture is.
    std::unique_ptr<unsigned char[]> whole;
    z_stream z{};
    std::vector<unsigned char> rows;  // a batch of filtered rows
    std::vector<unsigned char> chunk; // deflated bytes on their way into an IDAT chunk
};

fastpng::Encoder::Encoder(int width, int height, Sink sink, std::size_t inOnePiece)
    : state_(std::make_unique<State>())
{
    State &s = *state_;
    s.sink = std::move(sink);
    s.width = width;
    s.height = height;
    const std::size_t rowBytes = std::size_t(std::max(width, 0)) * 3 + 1;
    if (width > 0 && height > 0 && rowBytes * std::size_t(height) <= inOnePiece && deflater()) {
        // Every byte is written by the filter: not cleared first.
        s.whole.reset(new unsigned char[rowBytes * std::size_t(height)]);
        s.finished = true; // no zlib stream to end
        const QByteArray start = head(width, height);
        s.ok = s.sink(start.constData(), std::size_t(start.size()));
        return;
    }
    // Filtered, a drawing's flat colours are runs of zeros: matching runs
    // alone finds nearly all there is to find, far sooner than searching
    // for earlier strings, and the file comes out no bigger.
    // Raw deflate inside a zlib wrapper of our own: the wrapper's checksum
    // of the rows is reckoned by libdeflate, several times quicker.
    s.ok = width > 0 && height > 0 && deflateInit2(&s.z, 1, Z_DEFLATED, -15, 9, Z_RLE) == Z_OK;
    if (!s.ok) {
        s.finished = true; // nothing to end
        return;
    }
    // Rows are filtered a batch at a time and handed to zlib together:
    // fewer, longer calls.
    s.rows.resize(rowBytes * std::max<std::size_t>(1, kBatchBytes / rowBytes));
    s.chunk.resize(kChunkBytes);
    // The zlib header: deflate with a 32K window, the fastest level.
    s.chunk[0] = 0x78;
    s.chunk[1] = 0x01;
    s.z.next_out = s.chunk.data() + 2;
    s.z.avail_out = uInt(s.chunk.size() - 2);
    const QByteArray start = head(width, height);
    s.ok = s.sink(start.constData(), std::size_t(start.size()));
}

fastpng::Encoder::~Encoder()
{
    if (!state_->finished && !state_->whole)
        deflateEnd(&state_->z);
}

bool fastpng::Encoder::writeChunk(const char type[4], const unsigned char *data, std::size_t size)
{
    QByteArray out;
    appendChunk(out, type, data, size);
    return state_->sink(out.constData(), std::size_t(out.size()));
}

bool fastpng::Encoder::deflateSome(bool last)
{
    State &s = *state_;
    for (;;) {
        const int r = deflate(&s.z, last ? Z_FINISH : Z_NO_FLUSH);
        if (r == Z_STREAM_ERROR)
            return false;
        if (s.z.avail_out == 0) {
            if (!writeChunk("IDAT", s.chunk.data(), s.chunk.size()))
                return false;
            s.z.next_out = s.chunk.data();
            s.z.avail_out = uInt(s.chunk.size());
            continue;
        }
        if (last ? r == Z_STREAM_END : s.z.avail_in == 0)
            return true;
    }
}

bool fastpng::Encoder::addRows(const uchar *rows, std::ptrdiff_t stride, int count)
{
    State &s = *state_;
    if (!s.ok || (s.finished && !s.whole) || count < 0 || s.rowsIn + count > s.height)
        return s.ok = false;
    const std::size_t rowBytes = std::size_t(s.width) * 3 + 1;
    if (s.whole) {
        for (int i = 0; i < count; ++i)
            filterRow(reinterpret_cast<const QRgb *>(rows + i * stride), s.width,
                      s.whole.get() + std::size_t(s.rowsIn + i) * rowBytes);
        s.rowsIn += count;
        return true;
    }
    const int batch = int(s.rows.size() / rowBytes);
    for (int done = 0; done < count && s.ok;) {
        const int n = std::min(batch, count - done);
        for (int i = 0; i < n; ++i)
            filterRow(reinterpret_cast<const QRgb *>(rows + (done + i) * stride), s.width,
                      s.rows.data() + std::size_t(i) * rowBytes);
        s.z.next_in = s.rows.data();
        s.z.avail_in = uInt(rowBytes * std::size_t(n));
        const std::size_t bytes = rowBytes * std::size_t(n);
        s.adler = s.adler32 ? s.adler32(s.adler, s.rows.data(), bytes)
                            : std::uint32_t(adler32_z(uLong(s.adler), s.rows.data(), bytes));
        s.ok = deflateSome(false);
        done += n;
    }
    s.rowsIn += count;
    return s.ok;
}

bool fastpng::Encoder::finish()
{
    State &s = *state_;
    if (s.whole) {
        QByteArray out;
        s.ok = s.ok && s.rowsIn == s.height &&
               deflateRows(*deflater(), s.whole.get(), (std::size_t(s.width) * 3 + 1) * std::size_t(s.height), out);
        s.whole.reset();
        s.ok = s.ok && s.sink(out.constData(), std::size_t(out.size())) && writeChunk("IEND", nullptr, 0);
        return s.ok;
    }
    if (s.finished)
        return false;
    s.ok = s.ok && s.rowsIn == s.height && deflateSome(true);
    // The zlib trailer, in the last chunk (or one of its own when the last
    // is full).
    unsigned char trailer[4];
    qToBigEndian<quint32>(s.adler, trailer);
    if (s.ok && s.z.avail_out < 4) {
        s.ok = writeChunk("IDAT", s.chunk.data(), s.chunk.size() - s.z.avail_out);
        s.z.next_out = s.chunk.data();
        s.z.avail_out = uInt(s.chunk.size());
    }
    if (s.ok) {
        std::memcpy(s.z.next_out, trailer, 4);
        s.z.avail_out -= 4;
        s.ok = writeChunk("IDAT", s.chunk.data(), s.chunk.size() - s.z.avail_out);
    }
    deflateEnd(&s.z);
    s.finished = true;
    s.ok = s.ok && writeChunk("IEND", nullptr, 0);
    return s.ok;
}
