#pragma once
// Speech, brought in only when the program first looks for a voice, after
// the window is up: the text-to-speech library and its engines are a module
// of their own beside the program, so that starting the program never waits
// for them, and a program installed without it simply stays silent.
#include "platform/Speech.h"

#include <memory>

class LoadedSpeech final : public Speech
{
public:
    // The module's file name, beside the program.
    static const char *const kModuleName;
    // The module's symbol that makes its speech.
    static const char *const kFactory;

    // modulePath: where the module is; left out, beside the program.
    explicit LoadedSpeech(QString modulePath = {});
    ~LoadedSpeech() override;

    void prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told) override;
    void say(const QString &text) override;
    void stop() override;

private:
    QString modulePath_;
    std::unique_ptr<Speech> speech_;
    bool tried_ = false;
};
