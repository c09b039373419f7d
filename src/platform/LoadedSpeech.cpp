/*
 * Loads the speech module on the first prepare and passes say and stop on to the object it makes.
 * Without the module, say and stop do nothing and the caller hears NoEngine instead.
 */
#include "platform/LoadedSpeech.h"

#include "platform/Module.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcLoadedSpeech, "quorveldraw.speech", QtWarningMsg)
}

const char *const LoadedSpeech::kModuleName = "libquorveldraw-speech.so";
const char *const LoadedSpeech::kFactory = "quorveldraw_new_speech";

LoadedSpeech::LoadedSpeech(QString modulePath)
    : modulePath_(std::move(modulePath))
{
}

LoadedSpeech::~LoadedSpeech() = default;

void LoadedSpeech::prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told)
{
    // Only the first call loads; later calls return at once, even after a failed load, and their
    // told is never called.
    if (tried_)
        return;
    tried_ = true;
    QString why;
    speech_ = module::make<Speech>(kModuleName, kFactory, modulePath_, &why);
    if (speech_) {
        speech_->prepare(language, std::move(told));
        return;
    }
    // Installed without its speech part: as without any engine. Said only
    // to those who ask, since speech is an extra.
    qCDebug(lcLoadedSpeech) << "no speech module:" << why;
    // Posted with a zero delay, so told runs from the event loop after prepare has returned, not
    // inside it.
    QTimer::singleShot(0, [told = std::move(told)] { told(SpeechStatus{SpeechStatus::Kind::NoEngine, false}); });
}

void LoadedSpeech::say(const QString &text)
{
    if (speech_)
        speech_->say(text);
}

void LoadedSpeech::stop()
{
    if (speech_)
        speech_->stop();
}
