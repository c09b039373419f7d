#include "keeping/Recipe.h"

#include "codec/FastPng.h"
#include "platform/SafeOpen.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <iterator>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace recipe {

namespace {

// Far beyond any screen; anything bigger is damage, not a canvas. Sides are
// measured against the largest screen (kLargestCanvas) once the device
// pixel ratio is known.
constexpr int kMaxSide = 32768;
// More than two days of a 1 ms effect held down: a recipe claiming more was
// not made by drawing.
constexpr std::uint64_t kMaxTicks = 200'000'000;

// Each text is marked with its context where it is written: lupdate files a
// bare tr() outside a class under the enclosing scope, a context the
// lookup here never asks for, and the text would stay English.
QString translated(const char *text)
{
    return QCoreApplication::translate("Recipe", text);
}

void putVarint(QByteArray &out, std::uint64_t v)
{
    while (v >= 0x80) {
        out.append(char((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.append(char(v));
}

std::uint32_t zigzag(std::int32_t v)
{
    return (std::uint32_t(v) << 1) ^ std::uint32_t(v >> 31);
}

std::int32_t unzigzag(std::uint32_t v)
{
    return std::int32_t((v >> 1) ^ (~(v & 1) + 1));
}

template <typename T> void putFixed(QByteArray &out, T v)
{
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T)); // the machines we run on are little-endian
    out.append(bytes, sizeof(T));
}

void putState(QByteArray &out, const State &s)
{
    putFixed(out, s.drawMode);
    putFixed(out, s.drawColor);
    putFixed(out, s.drawSize);
    putFixed(out, s.lastX);
    putFixed(out, s.lastY);
    putVarint(out, std::uint32_t(s.client.width()));
    putVarint(out, std::uint32_t(s.client.height()));
    putVarint(out, std::uint32_t(s.image.width()));
    putVarint(out, std::uint32_t(s.image.height()));
    putFixed(out, std::uint8_t(s.scaleMode));
    putFixed(out, s.userWidth);
    putFixed(out, s.userHeight);
    putVarint(out, zigzag(s.drawWidth));
    putVarint(out, zigzag(s.fillStyle));
    putFixed(out, s.fillColor);
    putFixed(out, s.currentX);
    putFixed(out, s.currentY);
    putFixed(out, std::uint8_t(s.smooth ? 1 : 0));
    putFixed(out, s.backColor);
    putFixed(out, s.randomSeed);
}

// Reads from a byte range, every read checked against its end: a recipe cut
// anywhere, or with any byte changed, ends in a refusal, never a read past it.
class Reader
{
public:
    Reader(const char *begin, const char *end)
        : at_(begin)
        , end_(end)
    {
    }
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == end_; }

    std::uint64_t varint()
    {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ == end_)
                return fail();
            const auto b = std::uint8_t(*at_++);
            v |= std::uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                return v;
        }
        return fail();
    }
    std::uint32_t varint32()
    {
        const std::uint64_t v = varint();
        return v > 0xFFFFFFFFu ? std::uint32_t(fail()) : std::uint32_t(v);
    }
    template <typename T> T fixed()
    {
        T v{};
        if (end_ - at_ < std::ptrdiff_t(sizeof(T))) {
            fail();
            return v;
        }
        std::memcpy(&v, at_, sizeof(T));
        at_ += sizeof(T);
        return v;
    }
    QByteArray bytes(std::uint64_t n)
    {
        if (std::uint64_t(end_ - at_) < n) {
            fail();
            return {};
        }
        QByteArray out(at_, qsizetype(n));
        at_ += n;
        return out;
    }
    std::uint64_t fail()
    {
        ok_ = false;
        at_ = end_;
        return 0;
    }

private:
    const char *at_;
    const char *end_;
    bool ok_ = true;
};

bool sideOk(int v) { return v > 0 && v <= kMaxSide; }
// A place on the canvas, in whatever unit: finite and within reach of any
// screen (a drag may go past the canvas's edge, so negative too).
bool placeOk(float v) { return std::isfinite(v) && std::fabs(v) <= 1e7f; }
// A canvas no bigger than the largest screen the program supports, either
// way round, in device pixels: anything bigger was not drawn here, and it
// would cost its memory on every step of the replay.
bool canvasOk(QSize logical, double dpr)
{
    const double w = std::ceil(logical.width() * dpr), h = std::ceil(logical.height() * dpr);
    return std::max(w, h) <= kLargestCanvas.width() && std::min(w, h) <= kLargestCanvas.height();
}
bool drawSizeOk(std::int64_t size) { return size >= kSmallestDrawSize && size <= kLargestDrawSize; }

QString tooBigCanvas(QSize logical, double dpr)
{
    return translated(QT_TRANSLATE_NOOP("Recipe", "the recipe asks for a canvas of %1 \u00D7 %2 pixels, bigger than "
                                                  "the largest screen this program supports (%3 \u00D7 %4)"))
        .arg(std::ceil(logical.width() * dpr))
        .arg(std::ceil(logical.height() * dpr))
        .arg(kLargestCanvas.width())
        .arg(kLargestCanvas.height());
}
QString wrongDrawSize(std::int64_t size)
{
    return translated(QT_TRANSLATE_NOOP("Recipe", "the recipe asks for a draw size of %1; this program draws "
                                                  "sizes from %2 to %3"))
        .arg(size)
        .arg(kSmallestDrawSize)
        .arg(kLargestDrawSize);
}
// A colour as the drawing keeps it: blue, green and red, nothing above.
bool colourOk(std::uint32_t c) { return c <= 0x00FFFFFFu; }

bool readState(Reader &r, State &s)
{
    s.drawMode = r.fixed<std::int16_t>();
    s.drawColor = r.fixed<std::uint32_t>();
    s.drawSize = r.fixed<std::int32_t>();
    s.lastX = r.fixed<float>();
    s.lastY = r.fixed<float>();
    const std::uint32_t cw = r.varint32(), ch = r.varint32(), iw = r.varint32(), ih = r.varint32();
    s.client = QSize(int(std::min<std::uint32_t>(cw, kMaxSide + 1)), int(std::min<std::uint32_t>(ch, kMaxSide + 1)));
    s.image = QSize(int(std::min<std::uint32_t>(iw, kMaxSide + 1)), int(std::min<std::uint32_t>(ih, kMaxSide + 1)));
    s.scaleMode = r.fixed<std::uint8_t>();
    s.userWidth = r.fixed<float>();
    s.userHeight = r.fixed<float>();
    s.drawWidth = unzigzag(r.varint32());
    s.fillStyle = unzigzag(r.varint32());
    s.fillColor = r.fixed<std::uint32_t>();
    s.currentX = r.fixed<float>();
    s.currentY = r.fixed<float>();
    const auto smooth = r.fixed<std::uint8_t>();
    s.smooth = smooth != 0;
    s.backColor = r.fixed<std::uint32_t>();
    s.randomSeed = r.fixed<std::uint32_t>();
    return r.ok() && smooth <= 1 && sideOk(s.client.width()) && sideOk(s.client.height()) &&
           sideOk(s.image.width()) && sideOk(s.image.height()) &&
           (s.scaleMode == 0 || s.scaleMode == 1 || s.scaleMode == 3) && s.drawMode >= 1 && s.drawMode <= 13 &&
           s.drawWidth >= 0 && s.drawWidth <= 1000 && (s.fillStyle == 0 || s.fillStyle == 1) && placeOk(s.lastX) &&
           placeOk(s.lastY) && placeOk(s.currentX) && placeOk(s.currentY) && placeOk(s.userWidth) &&
           placeOk(s.userHeight) && s.userWidth >= 0 && s.userHeight >= 0 && colourOk(s.drawColor) &&
           colourOk(s.fillColor) && colourOk(s.backColor);
}

std::uint32_t crcOf(const char *data, std::size_t n)
{
    return fastpng::crc(0, data, n);
}

} // namespace

std::uint32_t checksum(const QByteArray &body)
{
    return crcOf(body.constData(), std::size_t(body.size()));
}

const QByteArray &PlacedImage::png() const
{
    std::call_once(once_, [this] { png_ = fastpng::encode(image_); });
    return png_;
}

void Writer::segment(const State &s)
{
    bytes_.append(char(OpSegment));
    putState(bytes_, s);
    // Positions go on from the segment's own; a contact's from nothing, as
    // no finger is down when a segment begins.
    lastX_ = std::bit_cast<std::uint32_t>(s.lastX);
    lastY_ = std::bit_cast<std::uint32_t>(s.lastY);
    std::fill(std::begin(slotX_), std::end(slotX_), 0u);
    std::fill(std::begin(slotY_), std::end(slotY_), 0u);
}

void Writer::contact(std::uint8_t phase, std::uint8_t slot, std::uint32_t flags, std::int32_t drawSize, float x,
                     float y, std::uint32_t dtMs)
{
    contacts_ = true;
    bytes_.append(char(OpContact | (phase & 7)));
    putVarint(bytes_, slot);
    putVarint(bytes_, flags);
    putVarint(bytes_, std::uint32_t(std::max(drawSize, 0)));
    const auto bx = std::bit_cast<std::uint32_t>(x);
    const auto by = std::bit_cast<std::uint32_t>(y);
    // A slot past the pen's is no drawing's (only a test writes one, to be
    // refused): it shares the pen's last place rather than run off the end.
    const std::size_t i = std::min<std::size_t>(slot, kPenSlot);
    putVarint(bytes_, zigzag(std::int32_t(bx - slotX_[i])));
    putVarint(bytes_, zigzag(std::int32_t(by - slotY_[i])));
    putVarint(bytes_, dtMs);
    slotX_[i] = bx;
    slotY_[i] = by;
}

void Writer::ticks(std::uint32_t n, std::uint32_t dtMs)
{
    bytes_.append(char(OpTicks));
    putVarint(bytes_, n);
    putVarint(bytes_, dtMs);
}

void Writer::pointer(Op op, std::int16_t buttons, float x, float y, std::uint32_t dtMs)
{
    bytes_.append(char(op | (buttons & 7)));
    const auto bx = std::bit_cast<std::uint32_t>(x);
    const auto by = std::bit_cast<std::uint32_t>(y);
    putVarint(bytes_, zigzag(std::int32_t(bx - lastX_)));
    putVarint(bytes_, zigzag(std::int32_t(by - lastY_)));
    putVarint(bytes_, dtMs);
    lastX_ = bx;
    lastY_ = by;
}

void Writer::brush(std::int16_t mode, std::uint32_t colour, std::int32_t scaleMode, std::uint32_t dtMs)
{
    bytes_.append(char(OpBrush));
    putVarint(bytes_, std::uint32_t(std::uint16_t(mode)));
    putFixed(bytes_, colour);
    putVarint(bytes_, std::uint32_t(scaleMode));
    putVarint(bytes_, dtMs);
}

void Writer::value(Op op, std::uint32_t v, std::uint32_t dtMs)
{
    bytes_.append(char(op));
    putVarint(bytes_, v);
    putVarint(bytes_, dtMs);
}

void Writer::plain(Op op, std::uint32_t dtMs)
{
    bytes_.append(char(op));
    putVarint(bytes_, dtMs);
}

void Writer::client(QSize size, std::uint32_t dtMs)
{
    bytes_.append(char(OpClient));
    putVarint(bytes_, std::uint32_t(std::max(size.width(), 0)));
    putVarint(bytes_, std::uint32_t(std::max(size.height(), 0)));
    putVarint(bytes_, dtMs);
}

QByteArray serialise(const Recording &recording, std::optional<std::uint32_t> pictureChecksum)
{
    // Only a drawing with fingers or the pen needs the newest format; one
    // without stays readable by the programs before it.
    const std::uint16_t version = recording.contacts ? kContactsVersion : pictureChecksum ? 2 : kOldestVersion;
    QByteArray body;
    // Inside the body, so the body's checksum covers it too (from format 2
    // on; a test's recipe with contacts and no picture names none by 0).
    if (version >= 2)
        putFixed(body, pictureChecksum.value_or(0));
    putFixed(body, recording.twipsPerPixel);
    putFixed(body, recording.devicePixelRatio);
    putVarint(body, std::uint64_t(recording.events.size()));
    body.append(recording.events);
    putVarint(body, recording.pictures.size());
    for (const auto &picture : recording.pictures) {
        const QByteArray &png = picture->png();
        putVarint(body, std::uint64_t(png.size()));
        body.append(png);
    }
    QByteArray out;
    out.reserve(kHeaderBytes + body.size());
    out.append(kMagic, 4);
    putFixed(out, version);
    putFixed(out, std::uint16_t(0));
    putFixed(out, std::uint32_t(body.size()));
    putFixed(out, crcOf(body.constData(), std::size_t(body.size())));
    out.append(body);
    return out;
}

namespace {

// The reason for a refusal goes to *why when it is more than "an event makes
// no sense": a size or a canvas the program cannot make.
// A contact's slot, flags and size as only the program makes them: a finger
// draws at the brush's size, the pen alone has an eraser end and a size.
bool contactOk(const Event &e)
{
    if (e.buttons > 2 || e.value > kPenSlot || std::uint32_t(e.a) > (kMouseAnimates | kEraserEnd))
        return false;
    if (e.value < kPenSlot)
        return (e.a & kEraserEnd) == 0 && e.b == 0;
    return drawSizeOk(e.b);
}

bool readEvents(Reader &r, Parsed &p, int version, QString *why)
{
    float x = 0, y = 0;
    std::uint32_t slotX[kPenSlot + 1] = {}, slotY[kPenSlot + 1] = {};
    std::uint64_t ticks = 0;
    while (!r.atEnd()) {
        Event e;
        const auto op = r.fixed<std::uint8_t>();
        const std::uint8_t kind = (op & 0xF0) == 0x10 || (op & 0xF8) == OpContact ? std::uint8_t(op & 0xF8) : op;
        e.op = Op(kind);
        switch (kind) {
        case OpSegment: {
            State s;
            if (!readState(r, s))
                return false;
            for (const QSize canvas : {s.client, s.image})
                if (!canvasOk(canvas, p.devicePixelRatio)) {
                    *why = tooBigCanvas(canvas, p.devicePixelRatio);
                    return false;
                }
            if (!drawSizeOk(s.drawSize)) {
                *why = wrongDrawSize(s.drawSize);
                return false;
            }
            x = s.lastX;
            y = s.lastY;
            std::fill(std::begin(slotX), std::end(slotX), 0u);
            std::fill(std::begin(slotY), std::end(slotY), 0u);
            e.value = std::uint32_t(p.segments.size());
            p.segments.push_back(std::move(s));
            break;
        }
        case OpTicks:
            e.value = r.varint32();
            ticks += e.value;
            if (ticks > kMaxTicks)
                return false;
            e.dtMs = r.varint32();
            // The effect timer ticks at most once a millisecond: more ticks
            // than the time they took is no drawing's.
            if (std::uint64_t(e.value) > 2 * std::uint64_t(e.dtMs) + 16)
                return false;
            break;
        case OpPress:
        case OpMove:
            e.buttons = std::int16_t(op & 7);
            x = std::bit_cast<float>(std::uint32_t(std::bit_cast<std::uint32_t>(x) + std::uint32_t(unzigzag(r.varint32()))));
            y = std::bit_cast<float>(std::uint32_t(std::bit_cast<std::uint32_t>(y) + std::uint32_t(unzigzag(r.varint32()))));
            e.x = x;
            e.y = y;
            e.dtMs = r.varint32();
            if (!placeOk(x) || !placeOk(y))
                return false;
            break;
        case OpContact: {
            if (version < kContactsVersion)
                return false;
            e.buttons = std::int16_t(op & 7);
            e.value = std::min<std::uint32_t>(r.varint32(), kPenSlot + 1);
            e.a = std::int32_t(std::min<std::uint32_t>(r.varint32(), 0xFF));
            e.b = std::int32_t(std::min<std::uint32_t>(r.varint32(), kLargestDrawSize + 1));
            if (!r.ok() || !contactOk(e))
                return false;
            std::uint32_t &bx = slotX[e.value], &by = slotY[e.value];
            bx += std::uint32_t(unzigzag(r.varint32()));
            by += std::uint32_t(unzigzag(r.varint32()));
            e.x = std::bit_cast<float>(bx);
            e.y = std::bit_cast<float>(by);
            e.dtMs = r.varint32();
            if (!placeOk(e.x) || !placeOk(e.y))
                return false;
            break;
        }
        case OpBrush:
            e.a = std::int32_t(r.varint32());
            e.value = r.fixed<std::uint32_t>();
            e.b = std::int32_t(r.varint32());
            e.dtMs = r.varint32();
            if (e.a < 1 || e.a > 13 || !(e.b == 0 || e.b == 1 || e.b == 3) || !colourOk(e.value))
                return false;
            break;
        case OpSize:
        case OpBack:
        case OpPut:
            e.value = r.varint32();
            e.dtMs = r.varint32();
            if (kind == OpSize && r.ok() && !drawSizeOk(e.value)) {
                *why = wrongDrawSize(e.value);
                return false;
            }
            if (kind == OpBack && !colourOk(e.value))
                return false;
            break;
        case OpClear:
        case OpUndo:
        case OpRedo:
            e.dtMs = r.varint32();
            break;
        case OpClient:
            e.a = std::int32_t(std::min<std::uint32_t>(r.varint32(), kMaxSide + 1));
            e.b = std::int32_t(std::min<std::uint32_t>(r.varint32(), kMaxSide + 1));
            e.dtMs = r.varint32();
            if (!sideOk(e.a) || !sideOk(e.b))
                return false;
            if (!canvasOk(QSize(e.a, e.b), p.devicePixelRatio)) {
                *why = tooBigCanvas(QSize(e.a, e.b), p.devicePixelRatio);
                return false;
            }
            break;
        default:
            return false;
        }
        if (!r.ok())
            return false;
        // Everything is drawn from a known state: a segment comes first.
        if (p.events.empty() && kind != OpSegment)
            return false;
        if (p.events.size() >= kMaxEvents) {
            *why = translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is far too long to be a drawing's"));
            return false;
        }
        p.events.push_back(e);
    }
    return r.ok();
}

// A PNG's size as its heading says, without decoding it: the signature,
// then the IHDR chunk with the width and height, big-endian.
std::optional<QSize> pngSize(const QByteArray &png)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (png.size() < 24 || std::memcmp(png.constData(), signature, 8) != 0 || png.mid(12, 4) != "IHDR")
        return std::nullopt;
    auto be32 = [&](int at) {
        return std::uint32_t(std::uint8_t(png[at])) << 24 | std::uint32_t(std::uint8_t(png[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(png[at + 2])) << 8 | std::uint32_t(std::uint8_t(png[at + 3]));
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > std::uint32_t(kMaxSide) || h > std::uint32_t(kMaxSide))
        return std::nullopt;
    return QSize(int(w), int(h));
}

} // namespace

std::optional<QImage> decodePicture(const QByteArray &png, QString *why)
{
    const std::optional<QSize> size = pngSize(png);
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    QImage image;
    // The decoder is held to the size the heading gave, which parse measured.
    if (size && reader.size() == *size && reader.read(&image) && image.size() == *size)
        return image;
    if (why)
        *why = translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (a picture in it cannot be read)"));
    return std::nullopt;
}

std::optional<std::uint32_t> pictureChecksum(const QString &picturePath, QString *why)
{
    QFile file;
    // A kept picture is at most the largest screen's, deflated: far less.
    if (!safeopen::openRegularFile(picturePath, file, kMaxFileBytes, why, safeopen::Links::Refuse))
        return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(piece.data(), piece.size());
        if (n < 0) {
            if (why)
                *why = file.errorString();
            return std::nullopt;
        }
        if (n == 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(piece.constData()), uInt(n));
    }
    return std::uint32_t(crc);
}

std::optional<Parsed> parse(const QByteArray &bytes, QString *why)
{
    auto refuse = [why](const QString &reason) -> std::optional<Parsed> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (bytes.size() < 4 || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "it is not a drawing's recipe")));
    if (bytes.size() < kHeaderBytes)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is cut short")));
    Reader header(bytes.constData() + 4, bytes.constData() + kHeaderBytes);
    const auto version = header.fixed<std::uint16_t>();
    const auto spare = header.fixed<std::uint16_t>();
    const auto length = header.fixed<std::uint32_t>();
    const auto crc = header.fixed<std::uint32_t>();
    if (version > kVersion)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe was made by a newer version of this program "
                                                             "(format %1; this one reads format %2)"))
                          .arg(version)
                          .arg(kVersion));
    if (version < kOldestVersion)
        return refuse(
            translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is of an old format (%1) this version no longer reads"))
                .arg(version));
    if (spare != 0)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (its heading makes no sense)")));
    if (std::uint64_t(bytes.size() - kHeaderBytes) < length)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is cut short")));
    if (std::uint64_t(bytes.size() - kHeaderBytes) > length)
        return refuse(translated(
            QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (there is more in the file than it says)")));
    const char *body = bytes.constData() + kHeaderBytes;
    if (crcOf(body, length) != crc)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (its checksum does not match)")));

    Parsed p;
    Reader r(body, body + length);
    if (version >= 2)
        p.pictureChecksum = r.fixed<std::uint32_t>();
    p.twipsPerPixel = r.fixed<double>();
    p.devicePixelRatio = r.fixed<double>();
    const std::uint64_t eventBytes = r.varint();
    const QByteArray events = r.bytes(eventBytes);
    const std::uint64_t pictures = r.varint();
    if (!r.ok() || !(p.twipsPerPixel > 0 && p.twipsPerPixel < 1000) ||
        !(p.devicePixelRatio >= 1 && p.devicePixelRatio <= 8) || pictures > 10000)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (its heading makes no sense)")));
    Reader er(events.constData(), events.constData() + events.size());
    QString eventWhy;
    if (!readEvents(er, p, version, &eventWhy) || p.events.empty())
        return refuse(!eventWhy.isEmpty() ? eventWhy
                                          : translated(QT_TRANSLATE_NOOP(
                                                "Recipe", "the recipe is damaged (an event makes no sense)")));
    // Only measured here: decoding every picture up front would hold them
    // all at once, and take as long as all of them.
    for (std::uint64_t i = 0; i < pictures; ++i) {
        QByteArray png = r.bytes(r.varint());
        const std::optional<QSize> size = r.ok() ? pngSize(png) : std::nullopt;
        if (!size)
            return refuse(translated(
                QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (a picture in it cannot be read)")));
        if (!canvasOk(*size, 1))
            return refuse(tooBigCanvas(*size, 1));
        p.pictures.push_back(std::move(png));
    }
    if (!r.atEnd())
        return refuse(translated(
            QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (there is more in it than it says)")));
    for (const Event &e : p.events)
        if (e.op == OpPut && e.value >= p.pictures.size())
            return refuse(translated(
                QT_TRANSLATE_NOOP("Recipe", "the recipe is damaged (it refers to a picture it does not hold)")));
    return p;
}

} // namespace recipe
