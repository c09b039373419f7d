#pragma once
// Help > "Speak Tool Names": the menu's toggle for saying the controls'
// names aloud. Off at first and remembered between runs; greyed, with a
// tooltip saying why, where speech cannot work (no engine, no speech
// service, no sound); where no voice speaks the interface's language the
// tooltip says that too.
#include "platform/Speech.h"
#include "widgets/SpokenNames.h"

#include <QObject>
#include <functional>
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

    // The choice as the settings have it, and whether an administrator
    // has fixed it: then the toggle is greyed and says so.
    void follow(bool on, bool locked);
    // Where a choice the user makes is remembered; the user's settings file
    // unless set.
    void setRemember(std::function<void(bool)> remember) { remember_ = std::move(remember); }

    SpokenNames &names() { return names_; }

private:
    void told(const SpeechStatus &status);
    void apply();

    QAction &toggle_;
    Speech &speech_;
    SpokenNames names_;
    std::optional<SpeechStatus> status_;
    QLocale language_;
    bool locked_ = false;
    std::function<void(bool)> remember_;
};
