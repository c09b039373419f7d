#pragma once
// Reading the system's font configuration and building the toolkit's list of
// fonts is most of this program's start-up work, and all of it would wait
// for the first word the window lays out (the window's layout needs the menu
// bar's size). Both are done on a second core instead, beside work that
// needs no fonts: the configuration while the application connects to the
// display, the font list while the window is built. Whatever asks for a font
// meanwhile waits for it: the toolkit's font database is safe to use from
// any thread.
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

// Builds the toolkit's list of fonts, which every thread shares. It looks no
// font up: the toolkit keeps the fonts it has looked up (the faces opened,
// their glyphs) per thread, so a font looked up here would only be looked up
// again, and held twice, by the window's thread. Made once the application
// object exists, and gone before it is.
class Typefaces
{
public:
    explicit Typefaces(Configuration &configuration);
    ~Typefaces();
    Typefaces(const Typefaces &) = delete;
    Typefaces &operator=(const Typefaces &) = delete;

private:
    std::thread finder_;
};

} // namespace fontsahead
