#include "platform/LoadedSpeech.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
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

// The module stays loaded for as long as the program runs: the speech's
// code is in it.
LoadedSpeech::~LoadedSpeech() = default;

void LoadedSpeech::prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told)
{
    if (tried_)
        return;
    tried_ = true;
    const QString path = modulePath_.isEmpty()
                             ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kModuleName))
                             : modulePath_;
    QLibrary module(path);
    using Factory = Speech *(*)();
    if (const auto make = reinterpret_cast<Factory>(module.resolve(kFactory))) {
        speech_.reset(make());
        speech_->prepare(language, std::move(told));
        return;
    }
    // Installed without its speech part: as without any engine. Said only
    // to those who ask, since speech is an extra.
    qCDebug(lcLoadedSpeech) << "no speech module:" << module.errorString();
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
