#pragma once
// Makes a moving picture out of frames: the replay saved as a file anyone
// can play. The encoder and its libraries live in a module of their own,
// loaded the first time a replay is saved, so starting the program never
// pays for them.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class AnimationWriter
{
public:
    virtual ~AnimationWriter() = default;
    // Every frame has this size (pixels).
    virtual bool begin(QSize size, QString *why) = 0;
    // The frame shows from atMs on, until the next one.
    virtual bool addFrame(const QImage &frame, int atMs, QString *why) = 0;
    // The whole file, the last frame showing until endMs; empty on failure.
    virtual QByteArray finish(int endMs, QString *why) = 0;
};

namespace animation {
// The module's file name beside the program, and its one function.
extern const char *const kModuleName;
extern const char *const kFactory;
// A new writer of animated WebP from the module (loaded once and kept);
// null with the reason in *why when the module is missing or damaged.
// modulePath: beside the program unless a test says where.
std::unique_ptr<AnimationWriter> load(QString *why, const QString &modulePath = {});
} // namespace animation
