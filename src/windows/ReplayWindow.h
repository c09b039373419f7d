#pragma once
// Watch it again: a kept picture drawn once more from its recipe, at the
// pace it was drawn (pauses cut to a second), four or sixteen times as fast,
// with pause and a bar that shows how far it is. The finished replay can be
// saved as a moving picture. Nothing of the running program's canvas,
// history or kept pictures is touched.
#include "drawing/DrawingState.h"
#include "platform/FileDialogs.h"
#include "platform/Prompts.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <memory>

class AnimationSaving;
class QProgressBar;
class QPushButton;
class Replayer;

class ReplayWindow : public QDialog
{
    Q_OBJECT

public:
    // Opens the window on the recipe kept beside a picture of the book;
    // when it cannot be replayed (or belongs to an earlier drawing than the
    // picture), says why instead and returns null.
    static std::unique_ptr<ReplayWindow> open(const QString &picturePath, const StampImages &stamps,
                                              Prompts &prompts, QWidget *parent);

    ReplayWindow(QByteArray recipe, std::unique_ptr<Replayer> replay, const StampImages &stamps, Prompts &prompts,
                 QWidget *parent);
    ~ReplayWindow() override;

    void setSpeed(int times);
    int speed() const { return speed_; }
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    bool finished() const;
    // What the window shows now.
    QImage frame() const { return frame_; }
    // Save Animation...: asks where, then makes the file in the background
    // with a progress window that leaves every other window answering. Does
    // nothing while saving is not allowed or no dialogs were given.
    void saveAnimation();
    // Where Save Animation asks for the file (the program's own dialogs).
    void setFileDialogs(FileDialogs *dialogs);
    // Whether a grown-up lets files be saved; the button is greyed if not.
    void setSavingAllowed(bool allowed);
    bool savingAllowed() const { return savingAllowed_ && dialogs_; }
    // The same, to a path already chosen: false when it could not begin
    // (a target that cannot be written is said before any work is done).
    // The work goes on after this returns, and after the window closes:
    // it belongs to the program's window, and its progress window moves to
    // whichever window is still open. Failures are said when it ends.
    bool saveAnimationTo(const QString &path);
    // The save under way or last begun here; null once it is gone.
    AnimationSaving *saving() const;
    // The text on the pause button: Pause, Continue, or Again once finished.
    QString buttonText() const;
    // Where the moving-picture module is; beside the program unless a test says.
    void setAnimationModule(const QString &path) { modulePath_ = path; }

private:
    void step();
    void startAgain();
    void showFrame();
    void showButton();
    void fitScreen();
    void showSaving();

    QByteArray recipe_;
    QString modulePath_;
    FileDialogs *dialogs_ = nullptr;
    bool savingAllowed_ = true;
    std::unique_ptr<Replayer> replay_;
    const StampImages &stamps_;
    Prompts &prompts_;
    QImage frame_;
    QWidget *view_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QPushButton *pause_ = nullptr;
    std::vector<QPushButton *> speeds_;
    QTimer ticker_;
    QElapsedTimer sinceStep_;
    double atMs_ = 0;
    int speed_ = 1;
    bool paused_ = false;
    bool failureShown_ = false;
    QPointer<AnimationSaving> saving_;
};
