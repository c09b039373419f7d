#pragma once
// An animated WebP built frame by frame: only what changed between two
// frames is stored, so a drawing that grows stroke by stroke stays small.
// A change of few colours (strokes on paper, a stamp) is stored lossless,
// a busy one lossy at a quality the eye does not tell from the drawing at
// this size; the last frame, which holds, is the finished picture exactly,
// stored whole and lossless over everything before it.
#include "replay/AnimationWriter.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <vector>

class WebpAnimation final : public AnimationWriter
{
public:
    WebpAnimation();
    ~WebpAnimation() override;
    bool begin(QSize size, QString *why) override;
    bool addFrame(const QImage &frame, int atMs, QString *why) override;
    QByteArray finish(int endMs, QString *why) override;

private:
    struct Stored
    {
        QByteArray bitstream;
        QRect rect;
        int atMs = 0;
    };
    // Stores what the frame held back changed since the one before it.
    bool storeHeld(QString *why);

    QSize size_;
    std::vector<Stored> stored_;
    QImage previous_; // the frame stored last, as drawn
    // The newest frame: not stored until the next arrives, since only
    // finish() tells whether it is the last.
    QImage held_;
    int heldAtMs_ = 0;
};
