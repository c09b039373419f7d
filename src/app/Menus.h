#pragma once
// The menu bar: File, Edit and Help. The items the program was described
// with keep no shortcuts; the newer ones take the desktop's own keys. Undo
// and Redo say which step they would take back or put back.
#include <QObject>
#include <functional>

class History;
namespace settings {
class Settings;
}
class QAction;
class QMainWindow;

class Menus final : public QObject
{
    Q_OBJECT
public:
    struct Handlers
    {
        std::function<void()> open, save, pictureBook, print, exit, undo, redo, about, preferences;
    };

    // Builds the menus on the window's menu bar; the Edit menu follows the
    // history from now on.
    // Help ends with "Speak Tool Names" and "Sounds" (see speakNames, sounds).
    Menus(QMainWindow &window, History &history, Handlers handlers);

    // Open, Save and Print as a grown-up allows them, now and after every
    // change: greyed when not. The settings outlive the menus.
    void follow(settings::Settings &settings);
    // Help > Speak Tool Names, a toggle its owner wires.
    QAction &speakNames() { return *speakNames_; }
    // Help > Sounds, a toggle its owner wires.
    QAction &sounds() { return *sounds_; }

private:
    QAction *add(class QMenu *menu, const char *objectName, const QString &text, std::function<void()> handler);
    void updateEdit();

    History &history_;
    QAction *undo_ = nullptr;
    QAction *redo_ = nullptr;
    QAction *open_ = nullptr;
    QAction *save_ = nullptr;
    QAction *print_ = nullptr;
    QAction *speakNames_ = nullptr;
    QAction *sounds_ = nullptr;
};
