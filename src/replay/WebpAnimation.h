#pragma once
// An animated WebP built frame by frame: only what changed between two
// frames is stored, so a drawing that grows stroke by stroke stays small.
// The frames on the way are stored lossy where that is smaller, at a
// quality the eye does not tell from the drawing at this size; the last
// frame, which holds, is the finished picture exactly, stored whole and
// lossless over everything before it.
#include "replay/AnimationWriter.h"

#include <QImage>

struct WebPAnimEncoder;

class WebpAnimation final : public AnimationWriter
{
public:
    WebpAnimation();
    ~WebpAnimation() override;
    bool begin(QSize size, QString *why) override;
    bool addFrame(const QImage &frame, int atMs, QString *why) override;
    QByteArray finish(int endMs, QString *why) override;

private:
    // Hands the frame held back to the encoder, lossy where smaller.
    bool addHeld(QString *why);

    WebPAnimEncoder *encoder_ = nullptr;
    QSize size_;
    // The newest frame: not encoded until the next arrives, since only
    // finish() tells whether it is the last.
    QImage held_;
    int heldAtMs_ = 0;
    int framesAdded_ = 0;
};
