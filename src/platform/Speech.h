#pragma once
// Says short texts aloud: the names of the controls, for children who cannot
// read yet. Finding a speech engine can take seconds (a speech service may
// have to be started), so it happens in the background once asked for, and
// the answer comes back later; until then, and wherever there is no engine,
// nothing is said.
#include <QLocale>
#include <QString>
#include <functional>

struct SpeechStatus
{
    enum class Kind
    {
        Ready,
        // No engine is installed at all.
        NoEngine,
        // The engines are installed but none would start (the speech service
        // is missing or refused).
        NoService,
        // There is nothing to play sound on.
        NoSound,
        // The speech service started but has no voice at all to speak with.
        NoVoices,
    };
    Kind kind = Kind::NoEngine;
    // Ready with a voice that speaks the language asked for; otherwise the
    // engine's own voice reads the names.
    bool voiceForLanguage = false;

    bool ready() const { return kind == Kind::Ready; }
};

class Speech
{
public:
    virtual ~Speech() = default;

    // Starts looking for an engine with a voice for `language`. `told` is
    // called on the caller's thread with what was found, and again should
    // speech stop working later (a sound device that goes away). Only the
    // first call looks; later ones are ignored.
    virtual void prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told) = 0;
    // Says `text`, cutting short whatever is still being said. Nothing
    // happens before speech is ready.
    virtual void say(const QString &text) = 0;
    // Stops whatever is being said.
    virtual void stop() = 0;
};
