#include "platform/LoadedSounds.h"

#include "platform/Module.h"
#include "platform/SoundServer.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcLoadedSounds, "quorveldraw.sounds", QtWarningMsg)
}

const char *const LoadedSounds::kModuleName = "libquorveldraw-sounds.so";
const char *const LoadedSounds::kFactory = "quorveldraw_new_sounds";

LoadedSounds::LoadedSounds(QString modulePath)
    : modulePath_(std::move(modulePath))
{
}

LoadedSounds::~LoadedSounds() = default;

void LoadedSounds::prepare(std::function<void(const SoundStatus &)> told)
{
    if (tried_)
        return;
    tried_ = true;
    const auto answer = [&told](SoundStatus::Kind kind) {
        QTimer::singleShot(0, [told = std::move(told), kind] { told(SoundStatus{kind}); });
    };
    // Nothing to play on: the sound library is not even loaded, and says
    // nothing of a sound server it cannot reach.
    if (!soundserver::canPlay()) {
        answer(SoundStatus::Kind::NoSound);
        return;
    }
    QString why;
    sounds_ = module::make<Sounds>(kModuleName, kFactory, modulePath_, &why);
    if (sounds_) {
        sounds_->prepare(std::move(told));
        return;
    }
    // Installed without its sounds: said only to those who ask, since
    // sounds are an extra.
    qCDebug(lcLoadedSounds) << "no sounds module:" << why;
    answer(SoundStatus::Kind::NoModule);
}

void LoadedSounds::play(Sound sound, Loudness loudness)
{
    if (sounds_)
        sounds_->play(sound, loudness);
}

void LoadedSounds::duck(int ms)
{
    if (sounds_)
        sounds_->duck(ms);
}
