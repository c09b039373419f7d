#include "replay/WebpAnimation.h"

#include <QCoreApplication>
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
} // namespace

WebpAnimation::WebpAnimation() = default;

WebpAnimation::~WebpAnimation()
{
    if (encoder_)
        WebPAnimEncoderDelete(encoder_);
}

bool WebpAnimation::begin(QSize size, QString *why)
{
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the WebP library does not match this program")));
    options.anim_params.loop_count = 0; // plays on and on, as a child would want
    options.anim_params.bgcolor = 0xFFFFFFFF;
    // Every frame but the first stores only its change: a moving picture
    // that loops is played from the start, and key frames on the way (a
    // whole canvas each) made a long drawing's file a third bigger.
    options.kmin = 0;
    options.kmax = 0;
    // Each frame lossy or lossless by what it holds (see addHeld).
    options.allow_mixed = 1;
    encoder_ = WebPAnimEncoderNew(size.width(), size.height(), &options);
    if (!encoder_)
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be begun")));
    size_ = size;
    return true;
}

bool WebpAnimation::addFrame(const QImage &frame, int atMs, QString *why)
{
    if (!encoder_ || frame.size() != size_)
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "a frame does not fit the moving picture")));
    if (!held_.isNull() && !addHeld(why))
        return false;
    held_ = frame.convertToFormat(QImage::Format_RGB32);
    heldAtMs_ = atMs;
    return true;
}

namespace {
// Borrows the pixels of a Format_RGB32 image; freed by the caller.
bool importPixels(WebPPicture &picture, const QImage &pixels)
{
    if (!WebPPictureInit(&picture))
        return false;
    picture.use_argb = 1;
    picture.width = pixels.width();
    picture.height = pixels.height();
    // Format_RGB32 is B, G, R, X in memory on the little-endian machines we run on.
    return WebPPictureImportBGRX(&picture, pixels.constBits(), int(pixels.bytesPerLine()));
}
} // namespace

bool WebpAnimation::addHeld(QString *why)
{
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the WebP library does not match this program")));
    // Each changed part is stored lossy or lossless by the encoder's mixed
    // mode: a part of few colours (strokes on white, a stamp) lossless, a
    // busy one lossy. At quality 90 a frame that shows for a tenth of a
    // second at 800x600 looks like the drawing, and a long drawing's file
    // is a third of a lossless one; the fastest method keeps ten minutes of
    // drawing to a few seconds. The picture the replay ends on is stored
    // exactly by finish().
    config.lossless = 0;
    config.quality = 90;
    config.method = 0;
    WebPPicture picture;
    const bool imported = importPixels(picture, held_);
    const bool added = imported && WebPAnimEncoderAdd(encoder_, &picture, heldAtMs_, &config);
    WebPPictureFree(&picture);
    if (!added)
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "a frame could not be added (%1)"))
                             .arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder_))));
    ++framesAdded_;
    held_ = QImage();
    return true;
}

namespace {
// The finished picture, lossless and whole, as a frame of its own.
QByteArray losslessFrame(const QImage &pixels)
{
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !importPixels(picture, pixels))
        return {};
    config.lossless = 1;
    config.quality = 25;
    config.method = 1;
    WebPMemoryWriter out;
    WebPMemoryWriterInit(&out);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &out;
    QByteArray bytes;
    if (WebPEncode(&config, &picture))
        bytes = QByteArray(reinterpret_cast<const char *>(out.mem), qsizetype(out.size));
    WebPMemoryWriterClear(&out);
    WebPPictureFree(&picture);
    return bytes;
}

// The last frame put over everything before it, unblended: whatever the
// lossy frames left, the picture that holds is exact.
QByteArray withExactLastFrame(const WebPData &animation, const QByteArray &last, int durationMs)
{
    WebPMux *mux = WebPMuxCreate(&animation, 1);
    if (!mux)
        return {};
    WebPMuxFrameInfo frame{};
    frame.bitstream.bytes = reinterpret_cast<const uint8_t *>(last.constData());
    frame.bitstream.size = std::size_t(last.size());
    frame.x_offset = 0;
    frame.y_offset = 0;
    frame.duration = durationMs;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    WebPData assembled;
    WebPDataInit(&assembled);
    QByteArray bytes;
    if (WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK)
        bytes = QByteArray(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return bytes;
}
} // namespace

QByteArray WebpAnimation::finish(int endMs, QString *why)
{
    const QString notFinished = translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be finished"));
    if (!encoder_ || held_.isNull()) {
        fail(why, notFinished);
        return {};
    }
    // A single frame is the picture itself, whole and exact.
    if (framesAdded_ == 0) {
        const QByteArray only = losslessFrame(held_);
        if (only.isEmpty()) {
            fail(why, notFinished);
            return {};
        }
        // An animation of one frame: the mux makes it from an empty one.
        WebPMux *mux = WebPMuxNew();
        WebPMuxAnimParams params{0xFFFFFFFF, 0};
        WebPData assembled;
        WebPDataInit(&assembled);
        QByteArray bytes;
        WebPMuxFrameInfo frame{};
        frame.bitstream.bytes = reinterpret_cast<const uint8_t *>(only.constData());
        frame.bitstream.size = std::size_t(only.size());
        frame.duration = endMs - heldAtMs_;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        if (mux && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK &&
            WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK)
            bytes = QByteArray(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
        WebPDataClear(&assembled);
        WebPMuxDelete(mux);
        if (bytes.isEmpty())
            fail(why, notFinished);
        return bytes;
    }
    // The frames before it end where the last one begins.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, heldAtMs_, nullptr)) {
        fail(why, notFinished);
        return {};
    }
    WebPData data;
    WebPDataInit(&data);
    QByteArray bytes;
    if (WebPAnimEncoderAssemble(encoder_, &data)) {
        const QByteArray last = losslessFrame(held_);
        if (!last.isEmpty())
            bytes = withExactLastFrame(data, last, endMs - heldAtMs_);
        if (bytes.isEmpty())
            fail(why, notFinished);
    } else {
        fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be finished (%1)"))
                      .arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder_))));
    }
    WebPDataClear(&data);
    return bytes;
}
