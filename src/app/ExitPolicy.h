#pragma once
// Whether the user may leave the program, and what leaving does. The user's
// ways out (EXIT on the panel, File > Exit, the close box) leave always,
// after a grown-up's answer, or never, saying so, as the settings say; only
// the user's own close can be held back. The program's close (after File >
// Exit let the user go, or at the end of the desktop's session) is never
// held back and brings no second promotion screen.
#include <QString>
#include <functional>

class Prompts;
class QObject;
class QuorvelAd;
class QWidget;
namespace settings {
class Settings;
}

class ExitPolicy
{
public:
    // What leaving does to the window it guards.
    struct Window
    {
        QWidget &window;
        // Keeps the picture before long; keeps it now.
        std::function<void()> keepSoon, keepNow;
        // The promotion screen came up (its sound); may be left out.
        std::function<void()> promoted = {};
    };

    ExitPolicy(const settings::Settings &settings, Prompts &prompts, Window window);
    ExitPolicy(const ExitPolicy &) = delete;
    ExitPolicy &operator=(const ExitPolicy &) = delete;

    // How a grown-up is asked, `why` saying what for; true when one
    // answered. Tests answer for one.
    void setGrownUpGate(std::function<bool(const QString &why)> gate) { grownUp_ = std::move(gate); }
    bool askGrownUp(const QString &why) { return grownUp_(why); }

    // EXIT on the panel: the promotion screen, with the program going on
    // under it.
    void exitButton();
    // File > Exit: the picture kept, the promotion screen, and the window
    // closed by the program.
    void exitMenu();
    // A close of the window: false holds it back. Only the user's own close
    // asks, and brings the promotion screen.
    bool mayClose();
    // From now on the end of the desktop's session closes the window as the
    // program's own close.
    void endWithTheSession();

private:
    bool mayLeave();
    void showPromotion();

    const settings::Settings &settings_;
    Prompts &prompts_;
    Window window_;
    std::function<bool(const QString &)> grownUp_;
    QuorvelAd *promotion_ = nullptr;
    bool closingByProgram_ = false;
};
