#pragma once
// Opening the desktop's display. Without a usable one (none named, or one that
// cannot be reached) the program says so in one line and ends with status 2,
// instead of the toolkit's abort and its advice to reinstall.
#include <memory>

class QApplication;

namespace display {

// The status the program ends with when it has no display.
inline constexpr int kNoDisplayStatus = 2;

// Whether the environment names any display at all.
bool named();

// Prints the one line that says the program needs a graphical desktop.
void explainMissing(const char *why);

// Creates the application on the display; ends the program as above when the
// display cannot be opened. What the toolkit says while it starts is held
// back and passed on only once the display is open.
std::unique_ptr<QApplication> open(int &argc, char **argv);

} // namespace display
