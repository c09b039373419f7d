#pragma once
// Reading the system's font configuration and building the toolkit's list of
// fonts is most of this program's start-up work, and all of it would wait
// for the first word the window lays out (the window's layout needs the menu
// bar's size). Both are done on a second core instead, beside work that
// needs no fonts: the configuration while the application connects to the
// display, the font list and the program's typefaces while the window is
// built. Whatever asks for a font meanwhile waits for it: the toolkit's font
// database is safe to use from any thread.
#include <QFont>
#include <QList>
#include <thread>

namespace fontsahead {

// Reads the font configuration; made before the application object.
class Configuration
{
public:
    Configuration();
    ~Configuration();
    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;
    void wait();

private:
    std::thread reader_;
};

// Builds the toolkit's font list and looks up the fonts the first frame
// shows: the application's own (the menus') and `firstFrame`, each in the
// size it is shown in, since every size is a font of its own to look up.
// Made once the application object exists, and gone before it is.
class Typefaces
{
public:
    Typefaces(Configuration &configuration, QList<QFont> firstFrame);
    ~Typefaces();
    Typefaces(const Typefaces &) = delete;
    Typefaces &operator=(const Typefaces &) = delete;

private:
    std::thread finder_;
};

} // namespace fontsahead
