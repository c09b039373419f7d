#pragma once
// The main window: the canvas with the tool panel on its right edge, the
// menus, the start-up sequence and the drawing state for the whole run.
#include "drawing/BrushContext.h"
#include "widgets/CanvasWidget.h"
#include "picture/DrawingSurface.h"
#include "platform/FileDialogs.h"
#include "picture/History.h"
#include "keeping/PictureFiles.h"
#include "platform/PicturePrinter.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/UrlOpener.h"
#include "tools/PanelHandlers.h"
#include "tools/ToolPanel.h"

#include "keeping/KeepSchedule.h"
#include "keeping/PictureStore.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <memory>

class QAction;
class QuorvelAd;

// The outside world the main window talks to; tests hand in scripted ones.
struct Services
{
    RandomSource &random;
    Prompts &prompts;
    UrlOpener &urlOpener;
    PicturePrinter &printer;
    // Left out, the real file dialogs and picture files are used.
    FileDialogs *fileDialogs = nullptr;
    PictureFiles *pictureFiles = nullptr;
    // Left out, pictures are kept in the user's data folder.
    PictureStore *pictureStore = nullptr;
};

class Main : public QMainWindow
{
public:
    explicit Main(Services services, QWidget *parent = nullptr);
    ~Main() override;

    // Start-up: seeds the random source, sets the size and the screen-fitted
    // scale, shows the window maximised and lays out the panel.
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
    // Writes the picture now if it changed since it was last kept: on every
    // way out of the program.
    void keepPictureNow();
    // How long a window manager that reports the window maximised is given
    // to make it cover the work area before the window sizes itself
    // (milliseconds; 2500 unless set). Tests that play such a manager set
    // it short rather than wait it out.
    void setCoverGraceMs(int ms) { coverGraceMs_ = ms; }

    DrawingSurface &surface() { return *surface_; }
    DrawingState &state() { return state_; }
    Timer &CircleTimer() { return timer_; }
    ToolPanel &Frame1() { return *panel_; }
    CanvasWidget &canvas() { return *canvas_; }
    BrushContext &brushes() { return *brushes_; }
    PanelContext &panelContext() { return *panelContext_; }
    History &history() { return *history_; }
    const StampImages &stamps() const { return stamps_; }
    QAction *mnuPrint = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuUndo = nullptr;
    QAction *mnuRedo = nullptr;
    QAction *mnuPictureBook = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void updateEditMenu();
    // What Save writes: the visible canvas at the screen's pixels, no panel.
    QImage canvasPicture() const;
    void layOutPanel();
    // Puts a picture from a file on the canvas as one step that can be undone.
    void putPictureOnCanvas(const QImage &picture);
    // Keeping the picture without anyone saving it.
    void startKeeping();
    // Begins a step that replaces the whole picture (a swatch, "Clear", a
    // picture opened or brought back). Over a drawing it keeps the drawing
    // as it stands and starts a new sheet, kept in a file of its own.
    void beginWipe();
    // Undo (back) or redo, keeping the sheet it leaves as it stood.
    void moveThroughHistory(bool back);
    void pictureChanged();
    void keepPictureIfDue();
    void keepPictureSoon();
    void fitLowerButtons();
    // Whether the user or the program closes the window; only the user's
    // close asks for the promotion screen.
    void QueryUnload(bool &cancel, int unloadMode);
    void showPromotion();
    // The window must cover the screen's work area whatever the window
    // manager does: these check, soon after anything that may have moved it,
    // and size it themselves where asking to be maximised was not enough.
    void scheduleCoverCheck(int delayMs);
    void coverWorkArea();

    Services services_;
    DrawingState state_;
    StampImages stamps_;
    Timer timer_;
    std::unique_ptr<DrawingSurface> surface_;
    std::unique_ptr<History> history_; // after the surface: it lets go of it first
    std::unique_ptr<FileDialogs> ownDialogs_;
    std::unique_ptr<PictureFiles> ownFiles_;
    CanvasWidget *canvas_ = nullptr;
    ToolPanel *panel_ = nullptr;
    std::unique_ptr<BrushContext> brushes_;
    std::unique_ptr<PanelContext> panelContext_;
    QuorvelAd *promotion_ = nullptr;
    bool closingByProgram_ = false;
    bool loaded_ = false;
    QTimer *coverCheck_ = nullptr;
    // Where start-up put "Clear" and "EXIT", and their type as designed.
    QRect clearPlace_;
    QRect exitPlace_;
    QFont buttonFont_;
    int forcedSizings_ = 0;
    int coverGraceMs_ = 2500;
    QElapsedTimer sinceShown_;
    std::unique_ptr<PictureStore> ownStore_;
    PictureStore *store_ = nullptr;
    KeepSchedule keepSchedule_;
    QElapsedTimer keepClock_;
    QTimer *keepTimer_ = nullptr;
};
