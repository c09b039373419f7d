#include "replay/WebpAnimation.h"

#include <QCoreApplication>
#include <algorithm>
#include <unordered_set>
#include <webp/encode.h>
#include <webp/mux.h>

namespace {
// Each text is marked with its context where it is written: lupdate files a
// bare tr() outside a class under the enclosing scope, a context the
// lookup here never asks for, and the text would stay English.
QString translated(const char *text)
{
    return QCoreApplication::translate("Animation", text);
}

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

QString libraryMismatch()
{
    return translated(QT_TRANSLATE_NOOP("Animation", "the WebP library does not match this program"));
}

// The part of `now` that differs from `before`, widened to even corners:
// a frame of an animated WebP starts at an even place.
QRect changedPart(const QImage &before, const QImage &now)
{
    int top = -1, bottom = -1, left = now.width(), right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        int first = 0;
        while (first < now.width() && ((a[first] ^ b[first]) & 0xFFFFFF) == 0)
            ++first;
        if (first == now.width())
            continue;
        int last = now.width() - 1;
        while (((a[last] ^ b[last]) & 0xFFFFFF) == 0)
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left & ~1, top & ~1), QPoint(right, bottom));
}

// The changed part of `now` over `before`, each pixel that stayed as it
// was made see-through: the frame beneath shows there exactly, and a
// see-through pixel costs next to nothing.
QImage changesOnly(const QImage &before, const QImage &now, const QRect &part)
{
    QImage changes(part.size(), QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(part.top() + y)) + part.left();
        const auto *b = reinterpret_cast<const QRgb *>(now.constScanLine(part.top() + y)) + part.left();
        auto *out = reinterpret_cast<QRgb *>(changes.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            out[x] = ((a[x] ^ b[x]) & 0xFFFFFF) == 0 ? 0u : (b[x] | 0xFF000000u);
    }
    return changes;
}

// Whether a part has so few colours that lossless is both exact and small.
bool fewColours(const QImage &part)
{
    constexpr std::size_t kFew = 256;
    std::unordered_set<QRgb> seen;
    for (int y = 0; y < part.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (qAlpha(row[x]) != 0 && seen.insert(row[x]).second && seen.size() > kFew)
                return false;
    }
    return true;
}

// One frame's picture, lossless or lossy, from Format_RGB32 or, with
// see-through pixels, Format_ARGB32; empty on failure.
QByteArray encode(const QImage &pixels, bool lossless)
{
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        return {};
    if (lossless) {
        // A low effort level keeps a few hundred frames to seconds.
        config.lossless = 1;
        config.quality = 25;
        config.method = 1;
    } else {
        // At quality 90 a frame that shows for a tenth of a second at
        // 800x600 looks like the drawing, at a third of the lossless size;
        // the fastest method keeps ten minutes of drawing to seconds.
        config.lossless = 0;
        config.quality = 90;
        config.method = 0;
        // Bright thin strokes keep their colour up to their edges.
        config.use_sharp_yuv = 1;
    }
    picture.use_argb = 1;
    picture.width = pixels.width();
    picture.height = pixels.height();
    WebPMemoryWriter out;
    WebPMemoryWriterInit(&out);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &out;
    QByteArray bytes;
    // Format_(A)RGB32 is B, G, R, A in memory on the little-endian machines we run on.
    const bool imported = pixels.format() == QImage::Format_ARGB32
                              ? WebPPictureImportBGRA(&picture, pixels.constBits(), int(pixels.bytesPerLine()))
                              : WebPPictureImportBGRX(&picture, pixels.constBits(), int(pixels.bytesPerLine()));
    if (imported && WebPEncode(&config, &picture))
        bytes = QByteArray(reinterpret_cast<const char *>(out.mem), qsizetype(out.size));
    WebPMemoryWriterClear(&out);
    WebPPictureFree(&picture);
    return bytes;
}

// blend: the frame's see-through pixels let the one beneath show.
bool pushFrame(WebPMux *mux, const QByteArray &bitstream, QPoint at, int durationMs, bool blend)
{
    WebPMuxFrameInfo frame{};
    frame.bitstream.bytes = reinterpret_cast<const uint8_t *>(bitstream.constData());
    frame.bitstream.size = std::size_t(bitstream.size());
    frame.x_offset = at.x();
    frame.y_offset = at.y();
    frame.duration = durationMs;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = blend ? WEBP_MUX_BLEND : WEBP_MUX_NO_BLEND;
    return WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
}
} // namespace

WebpAnimation::WebpAnimation() = default;
WebpAnimation::~WebpAnimation() = default;

bool WebpAnimation::begin(QSize size, QString *why)
{
    if (size.isEmpty() || size.width() > WEBP_MAX_DIMENSION || size.height() > WEBP_MAX_DIMENSION)
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be begun")));
    if (WebPGetMuxVersion() < 0x000500)
        return fail(why, libraryMismatch());
    size_ = size;
    stored_.clear();
    previous_ = QImage();
    held_ = QImage();
    return true;
}

bool WebpAnimation::addFrame(const QImage &frame, int atMs, QString *why)
{
    if (size_.isEmpty() || frame.size() != size_)
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "a frame does not fit the moving picture")));
    if (!held_.isNull() && !storeHeld(why))
        return false;
    held_ = frame.convertToFormat(QImage::Format_RGB32);
    heldAtMs_ = atMs;
    return true;
}

bool WebpAnimation::storeHeld(QString *why)
{
    const QRect part = previous_.isNull() ? held_.rect() : changedPart(previous_, held_);
    // Nothing changed: the frame before shows on, until the next change.
    if (!part.isEmpty()) {
        const QImage pixels = previous_.isNull() ? held_ : changesOnly(previous_, held_, part);
        const QByteArray bitstream = encode(pixels, fewColours(pixels));
        if (bitstream.isEmpty())
            return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "a frame could not be added (%1)"))
                                 .arg(QStringLiteral("WebPEncode")));
        stored_.push_back({bitstream, part, heldAtMs_});
        previous_ = held_;
    }
    held_ = QImage();
    return true;
}

QByteArray WebpAnimation::finish(int endMs, QString *why)
{
    const QString notFinished = translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be finished"));
    if (held_.isNull()) {
        fail(why, notFinished);
        return {};
    }
    const QByteArray last = encode(held_, true);
    WebPMux *mux = WebPMuxNew();
    const WebPMuxAnimParams params{0xFFFFFFFF, 0}; // white, and plays on and on as a child would want
    bool ok = !last.isEmpty() && mux && WebPMuxSetCanvasSize(mux, size_.width(), size_.height()) == WEBP_MUX_OK &&
              WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    for (std::size_t i = 0; ok && i < stored_.size(); ++i) {
        const int until = i + 1 < stored_.size() ? stored_[i + 1].atMs : heldAtMs_;
        ok = pushFrame(mux, stored_[i].bitstream, stored_[i].rect.topLeft(), std::max(until - stored_[i].atMs, 1),
                       i > 0);
    }
    // The finished picture, whole and lossless over everything before it:
    // whatever the lossy frames left, the picture that holds is exact.
    ok = ok && pushFrame(mux, last, QPoint(0, 0), std::max(endMs - heldAtMs_, 1), false);
    WebPData assembled;
    WebPDataInit(&assembled);
    QByteArray bytes;
    if (ok && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK)
        bytes = QByteArray(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
    else
        fail(why, notFinished);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return bytes;
}
