#pragma once
// Opening the desktop's display. Without a usable one (none named, or one that
// cannot be reached) the program says so in one line and ends with status 2,
// instead of the toolkit's abort and its advice to reinstall.
#include <functional>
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

// While one lives, beforeEnd runs once if the connection to the display opened
// above breaks, on the GUI thread, just before the toolkit ends the program
// (it says why, then exits with status 1). The newest one is in force; when
// it goes, the one made before it is again. Make it beside, and after, the
// objects beforeEnd works on, so that it goes before they do.
class LostHook
{
public:
    explicit LostHook(std::function<void()> beforeEnd);
    ~LostHook();
    LostHook(const LostHook &) = delete;
    LostHook &operator=(const LostHook &) = delete;

    // What the watch on the toolkit's messages calls once it finds the
    // connection broken: runs the hook in force, once.
    static void displayLost();

private:
    std::function<void()> beforeEnd_;
    LostHook *previous_;
    bool ran_ = false;
};

} // namespace display
