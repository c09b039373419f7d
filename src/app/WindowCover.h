#pragma once
// Keeping the main window maximised. Asking is not always enough: some window
// managers keep a window at its design size while reporting it maximised,
// one that starts after the program never maximises it, and without any
// manager nobody does. A child must always see the whole panel, "Clear" and
// "EXIT" included, so the window checks and, where needed, sizes itself.
// It checks only where it can see its place and the work area (X11): under
// Wayland the compositor's answer to the maximise request is final, and a
// check there would misjudge the window and make it jump.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

class WindowCover final : public QObject
{
public:
    // Watches the window from now on; nothing happens before start().
    explicit WindowCover(QWidget &window);

    // Shows the window maximised and looks again a little later: some
    // managers take their time, some never maximise.
    void start();
    // Full screen instead of maximised: no title bar and the whole screen,
    // task bars included; kept so the same way. Switches at once once
    // started.
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    // How long a window manager that reports the window maximised is given
    // to make it cover the work area before the window sizes itself
    // (milliseconds; 2500 unless set). Tests that play such a manager set
    // it short rather than wait it out.
    void setGraceMs(int ms) { graceMs_ = ms; }
    // Whether a window manager runs, asked afresh at each check (one may
    // start later); tests play a desktop without one.
    void setManagerRunning(std::function<bool()> running) { managerRunning_ = std::move(running); }
    // Whether the window judges its cover of the work area itself; decided
    // from the platform unless set (tests play a platform that cannot see).
    void setSeesPlacement(bool sees) { seesPlacement_ = sees; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stateChanged();
    void scheduleCheck(int delayMs);
    void coverWorkArea();
    // Whether the window is in the state it is kept in.
    bool inItsState() const;
    void showInItsState();
    // What the window must cover: the work area, or the screen in full.
    QRect area() const;
    // Sizes the window so that its frame fills the work area.
    void fill();

    QWidget &window_;
    bool started_ = false;
    bool fullScreen_ = false;
    QTimer check_;
    int forcedSizings_ = 0;
    int graceMs_ = 2500;
    bool seesPlacement_;
    QElapsedTimer sinceShown_;
    std::function<bool()> managerRunning_;
};
