#include "app/CommandLine.h"
#include "app/Main.h"
#include "platform/QtPicturePrinter.h"
#include "platform/QtUrlOpener.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// Without a display the toolkit would print a stack of errors; one line that
// says what to do is kinder.
bool haveDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

int main(int argc, char *argv[])
{
    if (const auto status = commandline::handle(argc, argv))
        return *status;
    if (!haveDisplay()) {
        std::fputs("quorveldraw needs a graphical desktop: run it from a desktop session "
                   "(or under Xvfb with DISPLAY set).\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorvelDraw"));
    QApplication::setDesktopFileName(QStringLiteral("quorveldraw"));

    ClockRandom random;
    QtPrompts prompts;
    QtUrlOpener urlOpener;
    QtPicturePrinter printer;
    Main window(Services{random, prompts, urlOpener, printer});
    prompts.setParent(&window);
    window.Load();
    return app.exec();
}
