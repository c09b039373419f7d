#pragma once
// An animated WebP, lossless, built frame by frame: only what changed
// between two frames is stored, so a drawing that grows stroke by stroke
// stays small.
#include "replay/AnimationWriter.h"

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
    WebPAnimEncoder *encoder_ = nullptr;
    QSize size_;
};
