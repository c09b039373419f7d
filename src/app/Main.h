#pragma once
// The main window: the canvas with the tool panel on its right edge and the
// menus. It composes the drawing session (the picture, its handlers, its
// recording and keeping), the panel, the menus and the window's cover of the
// screen, each an object of its own, hands what the user does to the
// session, and runs the start-up sequence and the way out.
#include "app/Services.h"
#include "drawing/BrushContext.h"
#include "picture/Picture.h"
#include "replay/DrawingSession.h"
#include "platform/FileDialogs.h"
#include "platform/PicturePrinter.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/Speech.h"
#include "platform/UrlOpener.h"
#include "settings/Settings.h"
#include "tools/PanelHandlers.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <memory>

class CanvasWidget;
class SwitchScan;
class DefaultServices;
class ExitPolicy;
class Menus;
class PanelLayout;
class DuckingSpeech;
class SoundsToggle;
class SpeechToggle;
class ToolPanel;
class WindowCover;


class Main : public QMainWindow
{
public:
    explicit Main(Services services, QWidget *parent = nullptr);
    ~Main() override;

    // Start-up: seeds the random source, sets the size and the screen-fitted
    // scale, shows the window maximised, lays out the panel and starts
    // keeping the picture.
    void Load();

    // Menu and exit handlers.
    void mnuPrint_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void Command2_Click();
    // Undo, redo, saving and opening pictures.
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuSave_Click();
    void mnuOpen_Click();
    void mnuPictureBook_Click();
    // Edit > Preferences..., behind a grown-up's word when leaving is not
    // simply allowed: a child who may not leave may not undo that either.
    void mnuPreferences_Click();

    // What a parent or a school decided; the defaults until set. Load
    // applies them, and so does every change in the Preferences window.
    void setSettings(settings::Settings settings);
    settings::Settings &settings() { return settings_; }
    // How a grown-up is asked, `why` saying what for; true when one
    // answered. Tests answer for one.
    void setGrownUpGate(std::function<bool(const QString &why)> gate);
    // Follows the settings wherever the running program can: after Load,
    // every change in the Preferences window calls it.
    void applySettings();
    // Writes the picture now if it changed since it was last kept: on every
    // way out of the program.
    void keepPictureNow();
    // How long the window manager is given to make a maximised window cover
    // the work area (see WindowCover).
    void setCoverGraceMs(int ms);

    // What the handlers work on: the picture, and the contexts the brush and
    // panel handlers receive (the drawing state, the effect timer, the random
    // source and the stamps among them).
    Picture &picture() { return session_->picture(); }
    BrushContext &brushes() { return session_->brushes(); }
    PanelContext &panelContext() { return session_->panelContext(); }
    SwitchScan &switchScan() { return *scan_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void wireCanvas();
    void wirePanel();
    void startKeeping();
    // Replays how a kept picture was drawn, in a window over `over`.
    void watchPicture(const QString &picturePath, QWidget *over);
    // The brush and size a parent chose for the start.
    void applyStartSettings();
    // Whether a new limit for the Picture Book may stand: one that would
    // remove pictures asks a grown-up first.
    bool mayLowerBookLimit(const QString &key, const QString &value, bool grownUpPresent);

    // What the services left out, made here: before the services.
    std::unique_ptr<DefaultServices> defaults_;
    Services services_;
    StampImages stamps_;
    // The picture and everything that draws on it, records and keeps it.
    std::unique_ptr<DrawingSession> session_;
    CanvasWidget *canvas_ = nullptr;
    ToolPanel *panel_ = nullptr;
    std::unique_ptr<PanelLayout> layout_;
    Menus *menus_ = nullptr;
    WindowCover *cover_ = nullptr;
    // Who may leave, and how; the grown-up's gate.
    std::unique_ptr<ExitPolicy> exit_;
    // Speech that quietens the sounds while it speaks.
    std::unique_ptr<DuckingSpeech> duckingSpeech_;
    SpeechToggle *speechToggle_ = nullptr;
    SoundsToggle *soundsToggle_ = nullptr;
    // One switch's scan of the panel and the canvas; off unless set.
    SwitchScan *scan_ = nullptr;
    settings::Settings settings_;
    QElapsedTimer lastPrint_; // when the last picture went to the printer
};
