#pragma once
// Holding the keyboard and the pointer for a window, so that the window
// manager's own keys and clicks (show the desktop, switch desktops, move or
// close windows) do not reach it while a child uses the program. Only X11
// lets a client do this; under Wayland the compositor keeps its shortcuts
// and nothing is held.
class QWidget;

namespace inputgrab {

// Whether the platform lets the program hold the keyboard and pointer.
bool available();

// Takes the keyboard and the pointer for the window: the program's own
// windows still get their events as usual, nobody else gets any. True once
// both are held; false when the server refuses (the window is not on the
// screen yet, or another client holds them), and then neither is held.
// Asking again while held is harmless.
bool take(QWidget *window);

// Lets go of both. Harmless when nothing is held.
void release();

} // namespace inputgrab
