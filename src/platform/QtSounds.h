#pragma once
// The program's sounds through the toolkit's audio output, played by the
// desktop's sound server on the default output, at the volume the desktop
// sets. The player lives on a thread of its own: opening a stream on the
// sound server takes its time, and neither a tick of the drawing nor a
// repaint ever waits for it. Part of the sounds module (see LoadedSounds.h).
#include "platform/Sounds.h"

#include <QUrl>

class QObject;
class QThread;

class QtSounds final : public Sounds
{
public:
    // How loud a tick's sound is beside a press's, and how loud any sound
    // is while a name is spoken.
    static constexpr float kSoft = 0.35f;
    static constexpr float kDucked = 0.2f;

    // folder: where NAME.wav are read from; the module's own sounds unless
    // a test points elsewhere.
    explicit QtSounds(QUrl folder = QUrl(QStringLiteral("qrc:/sounds/")));
    ~QtSounds() override;

    void prepare(std::function<void(const SoundStatus &)> told) override;
    void play(Sound sound, Loudness loudness) override;
    void duck(int ms) override;

private:
    class Worker;
    QObject *home_ = nullptr; // on the caller's thread: where answers arrive
    QThread *thread_ = nullptr;
    Worker *worker_ = nullptr; // on thread_
};
