#pragma once
// Help > "Speak Tool Names": the menu's toggle for saying the controls'
// names aloud. Off at first and remembered between runs; greyed, with a
// tooltip saying why, where speech cannot work (no engine, no speech
// service, no sound); where no voice speaks the interface's language the
// tooltip says that too.
#include "platform/Speech.h"
#include "widgets/SpokenNames.h"

#include <QObject>
#include <optional>

class QAction;

class SpeechToggle final : public QObject
{
public:
    // The toggle shows the remembered choice from the start; nothing is
    // said until start() has found a voice.
    SpeechToggle(QAction &toggle, Speech &speech, QObject *parent = nullptr);

    // Looks for a voice for `language` in the background: once the window
    // is up, so that starting the program never waits for speech.
    void start(const QLocale &language);

    SpokenNames &names() { return names_; }

private:
    void told(const SpeechStatus &status);
    void apply();

    QAction &toggle_;
    Speech &speech_;
    SpokenNames names_;
    std::optional<SpeechStatus> status_;
    QLocale language_;
};
