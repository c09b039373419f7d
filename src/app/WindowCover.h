#pragma once
// Keeping the main window maximised. Asking is not always enough: some window
// managers keep a window at its design size while reporting it maximised,
// one that starts after the program never maximises it, and without any
// manager nobody does. A child must always see the whole panel, "Clear" and
// "EXIT" included, so the window checks and, where needed, sizes itself.
// It checks only where it can see its place and the work area (X11): under
// Wayland the compositor's answer to the maximise request is final, and a
// check there would misjudge the window and make it jump.
//
// Full screen can also hold the keyboard and pointer, so that the window
// manager's keys (show the desktop, switch desktops) cannot take a child out
// of it. It holds them only while the window is the active one: the
// program's own dialogs and windows need them, and get them back as soon
// as one shows.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QPointer>
#include <functional>
#include <vector>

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

    // Whether full screen, while it is on, holds the keyboard and pointer.
    // Off unless set; follows at once.
    void setHoldInput(bool hold);
    // Whether full screen is on and asked to hold them.
    bool holdWanted() const { return fullScreen_ && holdInput_; }
    // Whether they are held right now.
    bool holding() const { return holding_; }
    // What takes (true) or lets go of (false) the keyboard and pointer for
    // the window, saying whether they are held after taking. The platform's
    // (see platform/InputGrab.h) unless set; tests play one.
    void setGrabber(std::function<bool(bool take)> grabber) { grabber_ = std::move(grabber); }
    // Lets go of anything held.
    ~WindowCover() override;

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
    // Takes or lets go of the keyboard and pointer as the moment asks, once
    // the events at hand are handled.
    void reviewHold();
    void applyHold();
    bool shouldHold() const;
    // Another window of the program's own (not a menu or a tip).
    bool isOtherWindow(QObject *watched) const;

    QWidget &window_;
    bool started_ = false;
    bool fullScreen_ = false;
    QTimer check_;
    int forcedSizings_ = 0;
    int graceMs_ = 2500;
    bool seesPlacement_;
    QElapsedTimer sinceShown_;
    std::function<bool()> managerRunning_;
    bool holdInput_ = false;
    bool holding_ = false;
    bool watchingApp_ = false;
    QTimer holdLater_;
    // Windows of the program's shown since the main window was last
    // activated: the hold waits for them.
    std::vector<QPointer<QWidget>> others_;
    std::function<bool(bool take)> grabber_;
};
