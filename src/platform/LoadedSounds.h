#pragma once
// The program's sounds, brought in only once the window is up, and only
// where something could play them: the sound library and its sound server's
// client are a module of their own beside the program, so that starting the
// program never waits for them, a machine without sound never loads them,
// and a program installed without the module simply stays silent.
#include "platform/Sounds.h"

#include <QString>
#include <memory>

class LoadedSounds final : public Sounds
{
public:
    // The module's file name, beside the program.
    static const char *const kModuleName;
    // The module's symbol that makes its sounds.
    static const char *const kFactory;

    // modulePath: where the module is; left out, beside the program.
    explicit LoadedSounds(QString modulePath = {});
    ~LoadedSounds() override;

    void prepare(std::function<void(const SoundStatus &)> told) override;
    void play(Sound sound, Loudness loudness) override;
    void duck(int ms) override;

private:
    QString modulePath_;
    std::unique_ptr<Sounds> sounds_;
    bool tried_ = false;
};
