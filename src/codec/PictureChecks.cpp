#include "codec/PictureChecks.h"

#include <QCoreApplication>
#include <zlib.h>

#include <array>

namespace picturecheck {
namespace {

QString shortFile()
{
    return QCoreApplication::translate("Files", "The picture is incomplete: the file ends too early.");
}

QString damaged(const char *what)
{
    return QCoreApplication::translate("Files", "The picture is damaged (%1).")
        .arg(QCoreApplication::translate("Files", what));
}

QString tooBig(qint64 width, qint64 height)
{
    return QCoreApplication::translate("Files", "The picture is far too big (%1 x %2 pixels).").arg(width).arg(height);
}

// Bytes from a device, a buffer at a time.
class Bytes
{
public:
    explicit Bytes(QIODevice &device) : device_(device), buffer_(64 * 1024, Qt::Uninitialized) {}

    bool byte(quint8 &b)
    {
        if (at_ == size_ && !fill())
            return false;
        b = quint8(buffer_[at_++]);
        return true;
    }
    bool bigEndian(int count, quint32 &value)
    {
        value = 0;
        quint8 b = 0;
        for (int i = 0; i < count; ++i) {
            if (!byte(b))
                return false;
            value = value << 8 | b;
        }
        return true;
    }
    bool littleEndian16(quint32 &value)
    {
        quint8 lo = 0, hi = 0;
        if (!byte(lo) || !byte(hi))
            return false;
        value = quint32(hi) << 8 | lo;
        return true;
    }
    bool skip(qint64 count)
    {
        while (count > 0) {
            if (at_ == size_ && !fill())
                return false;
            const qint64 n = qMin(count, size_ - at_);
            at_ += n;
            count -= n;
        }
        return true;
    }
    // Up to count bytes straight from the buffer; none at the end.
    QByteArrayView take(qint64 count)
    {
        if (at_ == size_ && !fill())
            return {};
        const qint64 n = qMin(count, size_ - at_);
        const QByteArrayView piece(buffer_.constData() + at_, n);
        at_ += n;
        return piece;
    }

private:
    bool fill()
    {
        size_ = qMax<qint64>(0, device_.read(buffer_.data(), buffer_.size()));
        at_ = 0;
        return size_ > 0;
    }

    QIODevice &device_;
    QByteArray buffer_;
    qint64 at_ = 0;
    qint64 size_ = 0;
};

bool isFrameHeader(quint8 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Skips a scan's compressed data up to the marker after it, left in marker.
// Inside it 0xFF is always followed by 0x00 or a restart marker.
bool skipScanData(Bytes &in, quint8 &marker)
{
    quint8 b = 0;
    for (;;) {
        if (!in.byte(b))
            return false;
        if (b != 0xFF)
            continue;
        do {
            if (!in.byte(marker))
                return false;
        } while (marker == 0xFF);
        if (marker != 0x00 && !(marker >= 0xD0 && marker <= 0xD7))
            return true;
    }
}

// Walks the markers to the end of the image. Inside a scan's compressed data
// 0xFF is always followed by 0x00 or a restart marker, so the next real
// marker is found without decoding anything.
QString jpegProblem(Bytes &in, const Limits &limits)
{
    quint8 b = 0, marker = 0;
    if (!in.byte(b) || b != 0xFF || !in.byte(marker) || marker != 0xD8)
        return damaged(QT_TRANSLATE_NOOP("Files", "no JPEG start"));
    int scans = 0;
    bool frame = false;
    bool pending = false; // a scan's data ended at the marker in `marker`
    for (;;) {
        if (!pending) {
            // Anything between segments is skipped, as decoders do.
            do {
                if (!in.byte(b))
                    return shortFile();
            } while (b != 0xFF);
            do {
                if (!in.byte(marker))
                    return shortFile();
            } while (marker == 0xFF);
        }
        pending = false;
        if (marker == 0xD9)
            return frame && scans > 0 ? QString() : damaged(QT_TRANSLATE_NOOP("Files", "it holds no picture"));
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        quint32 length = 0;
        if (!in.bigEndian(2, length))
            return shortFile();
        if (length < 2)
            return damaged(QT_TRANSLATE_NOOP("Files", "a bad segment length"));
        length -= 2;
        if (isFrameHeader(marker)) {
            quint32 precision = 0, height = 0, width = 0;
            if (length < 5 || !in.bigEndian(1, precision) || !in.bigEndian(2, height) || !in.bigEndian(2, width))
                return shortFile();
            if (qint64(width) * height > limits.maxPixels)
                return tooBig(width, height);
            frame = true;
            length -= 5;
        }
        if (!in.skip(length))
            return shortFile();
        if (marker != 0xDA)
            continue;
        if (++scans > limits.maxJpegScans)
            return QCoreApplication::translate(
                       "Files", "The picture is damaged or made to stall the program: it has more than %1 "
                                "scans.")
                .arg(limits.maxJpegScans);
        if (!skipScanData(in, marker))
            return shortFile();
        pending = true;
    }
}

// The bytes of unpacked image data a PNG of this header needs: every row of
// every interlace pass, each with its filter byte.
qint64 pngDataSize(quint32 width, quint32 height, int bitDepth, int colourType, bool interlaced)
{
    int channels = 0;
    switch (colourType) {
    case 0: channels = 1; break;
    case 2: channels = 3; break;
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return -1;
    }
    const qint64 bitsPerPixel = qint64(channels) * bitDepth;
    const auto rows = [&](qint64 w, qint64 h) { return w > 0 && h > 0 ? h * (1 + (w * bitsPerPixel + 7) / 8) : 0; };
    if (!interlaced)
        return rows(width, height);
    struct Pass { int x0, y0, dx, dy; };
    static constexpr std::array<Pass, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    qint64 total = 0;
    for (const Pass &p : passes)
        total += rows((qint64(width) - p.x0 + p.dx - 1) / p.dx, (qint64(height) - p.y0 + p.dy - 1) / p.dy);
    return total;
}

// Inflates the image data, throwing the result away, only to learn how much
// there is: a stream that unpacks to far more than the picture needs keeps a
// decoder busy for nothing, one that unpacks to less leaves rows unfilled.
class Inflater
{
public:
    Inflater() { ok_ = inflateInit(&stream_) == Z_OK; }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // False on data that is not a valid stream.
    bool feed(QByteArrayView piece, qint64 stopAfter)
    {
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.data()));
        stream_.avail_in = uInt(piece.size());
        while (ok_ && !ended_ && stream_.avail_in > 0 && produced_ <= stopAfter) {
            stream_.next_out = scratch_.data();
            stream_.avail_out = uInt(scratch_.size());
            const int status = inflate(&stream_, Z_NO_FLUSH);
            produced_ += qint64(scratch_.size() - stream_.avail_out);
            if (status == Z_STREAM_END)
                ended_ = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                ok_ = false;
        }
        return ok_;
    }
    qint64 produced() const { return produced_; }
    bool ended() const { return ended_; }

private:
    z_stream stream_{};
    std::array<Bytef, 64 * 1024> scratch_{};
    qint64 produced_ = 0;
    bool ok_ = false;
    bool ended_ = false;
};

// Reads the header's fields; needed is the unpacked image data they call for.
QString pngHeaderProblem(Bytes &in, const Limits &limits, qint64 &needed)
{
    quint32 width = 0, height = 0, depth = 0, colour = 0, compression = 0, filter = 0, interlace = 0;
    if (!in.bigEndian(4, width) || !in.bigEndian(4, height) || !in.bigEndian(1, depth) || !in.bigEndian(1, colour) ||
        !in.bigEndian(1, compression) || !in.bigEndian(1, filter) || !in.bigEndian(1, interlace))
        return shortFile();
    if (qint64(width) * height > limits.maxPixels)
        return tooBig(width, height);
    needed = pngDataSize(width, height, int(depth), int(colour), interlace == 1);
    if (needed <= 0 || depth == 0 || depth > 16)
        return damaged(QT_TRANSLATE_NOOP("Files", "a bad header"));
    return {};
}

QString pngProblem(Bytes &in, const Limits &limits)
{
    if (!in.skip(8)) // the signature, already recognised
        return shortFile();
    qint64 needed = -1;
    // A little slack for writers that pad the stream; the bombs this stops
    // unpack to gigabytes.
    qint64 allowed = 0;
    Inflater data;
    for (bool first = true;; first = false) {
        quint32 length = 0, type = 0;
        if (!in.bigEndian(4, length) || !in.bigEndian(4, type))
            return shortFile();
        if (length > 0x7FFFFFFFu)
            return damaged(QT_TRANSLATE_NOOP("Files", "a bad chunk length"));
        if (first != (type == 0x49484452u)) // IHDR
            return damaged(QT_TRANSLATE_NOOP("Files", "no header first"));
        if (type == 0x49484452u) {
            if (length != 13)
                return damaged(QT_TRANSLATE_NOOP("Files", "a bad header"));
            if (const QString problem = pngHeaderProblem(in, limits, needed); !problem.isEmpty())
                return problem;
            allowed = needed + needed / 8 + 64 * 1024;
            length = 0;
        } else if (type == 0x49444154u) { // IDAT
            for (qint64 left = length; left > 0;) {
                const QByteArrayView piece = in.take(left);
                if (piece.isEmpty())
                    return shortFile();
                left -= piece.size();
                if (!data.feed(piece, allowed))
                    return damaged(QT_TRANSLATE_NOOP("Files", "its image data is corrupt"));
                if (data.produced() > allowed)
                    return QCoreApplication::translate(
                        "Files", "The picture is damaged or made to stall the program: its image data "
                                 "unpacks to far more than the picture needs.");
            }
            length = 0;
        } else if (type == 0x49454E44u) { // IEND
            if (!data.ended() || data.produced() < needed)
                return QCoreApplication::translate("Files",
                                                   "The picture is incomplete: part of its image data is missing.");
            return {};
        }
        if (!in.skip(qint64(length) + 4)) // the rest of the chunk and its check sum
            return shortFile();
    }
}

// Walks the blocks up to the end of the first picture, the one that is shown.
QString gifProblem(Bytes &in, const Limits &limits)
{
    quint32 width = 0, height = 0;
    quint8 flags = 0, unused = 0;
    if (!in.skip(6) || !in.littleEndian16(width) || !in.littleEndian16(height) || !in.byte(flags) ||
        !in.skip(2))
        return shortFile();
    if (qint64(width) * height > limits.maxPixels)
        return tooBig(width, height);
    if ((flags & 0x80) && !in.skip(3 * (qint64(2) << (flags & 7))))
        return shortFile();
    const auto skipSubBlocks = [&in]() {
        quint8 size = 0;
        do {
            if (!in.byte(size) || !in.skip(size))
                return false;
        } while (size != 0);
        return true;
    };
    for (;;) {
        quint8 block = 0;
        if (!in.byte(block))
            return shortFile();
        if (block == 0x21) { // an extension: its label, then its data
            if (!in.byte(unused) || !skipSubBlocks())
                return shortFile();
        } else if (block == 0x2C) {
            quint32 left = 0, top = 0, w = 0, h = 0;
            if (!in.littleEndian16(left) || !in.littleEndian16(top) || !in.littleEndian16(w) ||
                !in.littleEndian16(h) || !in.byte(flags))
                return shortFile();
            // The decoder works through every pixel of the frame, even those
            // outside the picture.
            if (qint64(w) * h > limits.maxPixels)
                return tooBig(w, h);
            if ((flags & 0x80) && !in.skip(3 * (qint64(2) << (flags & 7))))
                return shortFile();
            if (!in.byte(unused) || !skipSubBlocks())
                return shortFile();
            return {};
        } else if (block == 0x3B) {
            return damaged(QT_TRANSLATE_NOOP("Files", "it holds no picture"));
        } else {
            return damaged(QT_TRANSLATE_NOOP("Files", "an unknown block"));
        }
    }
}

QString bmpProblem(QIODevice &device)
{
    // The header states the whole file's size (some writers leave it 0).
    const QByteArray head = device.read(6);
    if (head.size() < 6)
        return shortFile();
    const quint32 stated = quint32(quint8(head[2])) | quint32(quint8(head[3])) << 8 |
                           quint32(quint8(head[4])) << 16 | quint32(quint8(head[5])) << 24;
    return stated == 0 || qint64(stated) <= device.size() ? QString() : shortFile();
}

} // namespace

QByteArray formatOf(const QByteArray &firstBytes)
{
    if (firstBytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (firstBytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (firstBytes.startsWith("GIF87a") || firstBytes.startsWith("GIF89a"))
        return "gif";
    if (firstBytes.startsWith("BM"))
        return "bmp";
    return {};
}

QString problemWith(QIODevice &device, const QByteArray &format, const Limits &limits)
{
    if (format == "bmp")
        return bmpProblem(device);
    Bytes in(device);
    if (format == "jpeg")
        return jpegProblem(in, limits);
    if (format == "png")
        return pngProblem(in, limits);
    if (format == "gif")
        return gifProblem(in, limits);
    return damaged(QT_TRANSLATE_NOOP("Files", "an unknown kind of file"));
}

} // namespace picturecheck
