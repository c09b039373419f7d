#pragma once
// What the program asks of the window manager about its main window, and what
// it does itself when a manager does not (or is not there at all).
#include <QMargins>
#include <QRect>

class QWidget;

namespace windowmanager {

// Declares the window maximisable to the window manager without asking for a
// maximise button: some managers refuse to maximise a window that says it
// cannot be, even when the program itself asks. Creates the native window.
// Does nothing where the platform has no such hints.
void declareMaximisable(QWidget *window);

// Whether a window manager runs: one that follows the desktop's conventions
// names itself on the root window. Where the platform cannot tell (anything
// but X11), one is taken to run.
bool managerRunning();

// Whether the program can see where its windows are and what part of the
// screen they may cover, and so judge for itself whether the main window
// covers the work area. Under X11 it can; under Wayland a client sees neither
// its position nor the compositor's panels (the screen's available geometry
// is simply the whole output there), so it has to trust the compositor's
// answer to its maximise request.
bool seesPlacement();

// The part of the window's screen that windows may cover (the screen less any
// task bars), in logical pixels.
QRect workArea(const QWidget *window);

// Whether a window (its frame and its client area) covers the work area the
// way a maximised window does: the frame over all of it, the client area
// inside it, and the title bar on screen, though a manager may push the
// frame's borders just past the edges. A pixel's slack allows for rounding.
bool covers(const QRect &frame, const QRect &client, const QRect &workArea);

// The client geometry whose frame, with these margins, fills the work area.
QRect clientToFill(const QRect &workArea, const QMargins &frameMargins);

} // namespace windowmanager
