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
    uLong crc = crc32(0L, head + 4, 4);
    if (size)
        crc = crc32(crc, data, uInt(size));
    unsigned char tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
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
        if (!d.alloc || !d.bound || !d.compress || !d.release)
            d = Deflater{};
        return d;
    }();
    return loaded.alloc ? &loaded : nullptr;
}

// The whole picture, filtered, deflated in one piece into one IDAT chunk.
bool deflateWhole(const Deflater &library, const QImage &rgb, QByteArray &out)
{
    const int width = rgb.width();
    const int height = rgb.height();
    const std::size_t rowBytes = std::size_t(width) * 3 + 1;
    std::vector<unsigned char> rows(rowBytes * std::size_t(height));
    for (int y = 0; y < height; ++y)
        filterRow(reinterpret_cast<const QRgb *>(rgb.constScanLine(y)), width, rows.data() + std::size_t(y) * rowBytes);
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        library.alloc(1), library.release);
    if (!compressor)
        return false;
    // Deflated straight into the file's bytes, after room for the chunk's
    // length and type; the length and check follow once it is known.
    const std::size_t bound = library.bound(compressor.get(), rows.size());
    const qsizetype start = out.size();
    out.resize(start + 8 + qsizetype(bound));
    auto *data = reinterpret_cast<unsigned char *>(out.data()) + start;
    const std::size_t size = library.compress(compressor.get(), rows.data(), rows.size(), data + 8, bound);
    if (size == 0)
        return false;
    qToBigEndian<quint32>(quint32(size), data);
    std::memcpy(data + 4, "IDAT", 4);
    const uLong crc = crc32(0L, data + 4, uInt(4 + size));
    out.resize(start + 8 + qsizetype(size));
    unsigned char tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
    out.squeeze();
    return true;
}

// A band of rows at a time through zlib, in IDAT chunks of kChunkBytes.
bool deflateInBands(const QImage &rgb, QByteArray &out)
{
    const int width = rgb.width();
    const int height = rgb.height();
    z_stream z{};
    // Filtered, a drawing's flat colours are runs of zeros: matching runs
    // alone finds nearly all there is to find, far sooner than searching
    // for earlier strings, and the file comes out no bigger.
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
        return false;
    // Rows are filtered a batch at a time and handed to zlib together:
    // fewer, longer calls.
    const std::size_t rowBytes = std::size_t(width) * 3 + 1;
    const int batch = int(std::max<std::size_t>(1, kBatchBytes / rowBytes));
    std::vector<unsigned char> rows(rowBytes * std::size_t(batch));
    std::vector<unsigned char> chunk(kChunkBytes);
    z.next_out = chunk.data();
    z.avail_out = uInt(chunk.size());
    bool ok = true;
    for (int y = 0; ok; y = std::min(height, y + batch)) {
        const bool last = y >= height;
        if (!last) {
            const int n = std::min(batch, height - y);
            for (int i = 0; i < n; ++i)
                filterRow(reinterpret_cast<const QRgb *>(rgb.constScanLine(y + i)), width,
                          rows.data() + std::size_t(i) * rowBytes);
            z.next_in = rows.data();
            z.avail_in = uInt(rowBytes * std::size_t(n));
        }
        for (;;) {
            const int r = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (r == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            if (z.avail_out == 0) {
                appendChunk(out, "IDAT", chunk.data(), chunk.size());
                z.next_out = chunk.data();
                z.avail_out = uInt(chunk.size());
                continue;
            }
            if (last ? r == Z_STREAM_END : z.avail_in == 0)
                break;
        }
        if (last)
            break;
    }
    if (ok && z.avail_out < chunk.size())
        appendChunk(out, "IDAT", chunk.data(), chunk.size() - z.avail_out);
    deflateEnd(&z);
    return ok;
}
} // namespace

QByteArray fastpng::encode(const QImage &picture, std::size_t inOnePiece)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();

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

    const std::size_t filtered = (std::size_t(width) * 3 + 1) * std::size_t(height);
    const Deflater *library = filtered <= inOnePiece ? deflater() : nullptr;
    if (!(library ? deflateWhole(*library, rgb, out) : deflateInBands(rgb, out)))
        return {};
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}
