#pragma once
// Help > "Sounds": the menu's toggle for the tools' sounds. On at first and
// remembered between runs; greyed, with a tooltip saying why, where nothing
// can play them (no sound device or server, a program installed without
// them) and where an administrator fixed the choice.
#include "platform/Sounds.h"

#include <QObject>
#include <functional>
#include <optional>

class BrushSounds;
class QAction;

class SoundsToggle final : public QObject
{
public:
    // The toggle shows the default choice until the settings are followed;
    // `cues` plays what the drawing asks for once the sounds are ready.
    SoundsToggle(QAction &toggle, Sounds &sounds, BrushSounds &cues, QObject *parent = nullptr);

    // Looks for a sound device and loads the sounds in the background: once
    // the window is up, so that starting the program never waits for them.
    void start();

    // The choice as the settings have it, and whether an administrator has
    // fixed it: then the toggle is greyed and says so.
    void follow(bool on, bool locked);
    // Where a choice the user makes is remembered.
    void setRemember(std::function<void(bool)> remember) { remember_ = std::move(remember); }

private:
    void told(const SoundStatus &status);
    // Why the toggle is as it is.
    void say(const QString &why);
    void apply();

    QAction &toggle_;
    Sounds &sounds_;
    BrushSounds &cues_;
    std::optional<SoundStatus> status_;
    bool locked_ = false;
    std::function<void(bool)> remember_;
};
