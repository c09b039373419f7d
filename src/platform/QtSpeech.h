#pragma once
// Speech through the toolkit's text-to-speech engines: the speech service
// first (voices for a hundred languages, offline), then the small built-in
// English synthesiser, then silence. The engine lives on a thread of its own:
// starting the speech service can take seconds, and the window never waits
// for it. Part of the speech module (see LoadedSpeech.h).
#include "platform/Speech.h"

#include <QStringList>

class QObject;
class QThread;

class QtSpeech final : public Speech
{
public:
    // Names one engine to use instead of the usual order: for a user who
    // wants a particular one, and for the tests' recording engine.
    static constexpr const char *kEngineVariable = "QUORVELDRAW_SPEECH_ENGINE";

    QtSpeech();
    ~QtSpeech() override;

    void prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told) override;
    void say(const QString &text) override;
    void stop() override;

    // The engines tried, best first.
    static QStringList enginesToTry();
    // Whether anything could play sound: a sound server listening for this
    // user, or a sound card's playback device.
    static bool soundCanPlay();

private:
    class Worker;
    QObject *home_ = nullptr; // on the caller's thread: where answers arrive
    QThread *thread_ = nullptr;
    Worker *worker_ = nullptr; // on thread_
};
