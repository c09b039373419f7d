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
    // A frame that is not a key frame stores only its change; a key frame
    // now and then lets a player jump in.
    options.kmin = 9;
    options.kmax = 17;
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
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the WebP library does not match this program")));
    // Lossless, so the last frame is the picture itself; a low effort level
    // keeps a few hundred frames to seconds.
    config.lossless = 1;
    config.quality = 25;
    config.method = 1;
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the WebP library does not match this program")));
    picture.use_argb = 1;
    picture.width = pixels.width();
    picture.height = pixels.height();
    // Format_RGB32 is B, G, R, X in memory on the little-endian machines we run on.
    const bool imported = WebPPictureImportBGRX(&picture, pixels.constBits(), int(pixels.bytesPerLine()));
    const bool added = imported && WebPAnimEncoderAdd(encoder_, &picture, atMs, &config);
    WebPPictureFree(&picture);
    if (!added)
        return fail(why, translated(QT_TRANSLATE_NOOP("Animation", "a frame could not be added (%1)"))
                             .arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder_))));
    return true;
}

QByteArray WebpAnimation::finish(int endMs, QString *why)
{
    if (!encoder_ || !WebPAnimEncoderAdd(encoder_, nullptr, endMs, nullptr)) {
        fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be finished")));
        return {};
    }
    WebPData data;
    WebPDataInit(&data);
    QByteArray bytes;
    if (WebPAnimEncoderAssemble(encoder_, &data))
        bytes = QByteArray(reinterpret_cast<const char *>(data.bytes), qsizetype(data.size));
    else
        fail(why, translated(QT_TRANSLATE_NOOP("Animation", "the moving picture could not be finished (%1)"))
                      .arg(QString::fromUtf8(WebPAnimEncoderGetError(encoder_))));
    WebPDataClear(&data);
    return bytes;
}
