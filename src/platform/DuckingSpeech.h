#pragma once
// Speech that quietens the sounds while it speaks, so that a spoken name and
// a tool's sound never talk over each other: every name said lowers the
// sounds for about as long as saying it takes.
#include "platform/Sounds.h"
#include "platform/Speech.h"

#include <algorithm>

class DuckingSpeech final : public Speech
{
public:
    DuckingSpeech(Speech &speech, Sounds &sounds)
        : speech_(speech)
        , sounds_(sounds)
    {
    }

    // How long saying `text` takes, near enough: a moment to begin, then
    // each letter, at most a few seconds.
    static int sayingMs(const QString &text) { return std::min(600 + 70 * int(text.size()), 4000); }

    void prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told) override
    {
        speech_.prepare(language, std::move(told));
    }
    void say(const QString &text) override
    {
        sounds_.duck(sayingMs(text));
        speech_.say(text);
    }
    void stop() override
    {
        speech_.stop();
        sounds_.duck(0);
    }

private:
    Speech &speech_;
    Sounds &sounds_;
};
