// The moving-picture module for the end-to-end test of Save Animation
// while the child draws: the program's own encoder, held at its first
// frame until the file named by QD_ANIMATION_GATE exists (a minute at
// most), so that the test knows the save is still under way while it
// draws on the canvas, however fast the machine.
#include "replay/WebpAnimation.h"

#include <QFileInfo>
#include <QThread>
#include <QtGlobal>

namespace {
class HeldAnimation final : public AnimationWriter
{
public:
    bool begin(QSize size, QString *why) override { return writer_.begin(size, why); }

    bool addFrame(const QImage &frame, int atMs, QString *why) override
    {
        const QString gate = qEnvironmentVariable("QD_ANIMATION_GATE");
        for (int waited = 0; !gate.isEmpty() && !QFileInfo::exists(gate) && waited < 60000; waited += 20)
            QThread::msleep(20);
        return writer_.addFrame(frame, atMs, why);
    }

    QByteArray finish(int endMs, QString *why) override { return writer_.finish(endMs, why); }

private:
    WebpAnimation writer_;
};
} // namespace

extern "C" Q_DECL_EXPORT AnimationWriter *quorveldraw_new_animation_writer()
{
    return new HeldAnimation;
}
