#include "app/CommandLine.h"
#include "app/Main.h"
#include "platform/Display.h"
#include "platform/QtPicturePrinter.h"
#include "platform/QtUrlOpener.h"
#include "widgets/QtPrompts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = commandline::handle(argc, argv))
        return *status;
    // Without a usable display this says so in one line and ends the program.
    const std::unique_ptr<QApplication> app = display::open(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorvelDraw"));
    QApplication::setDesktopFileName(QStringLiteral("quorveldraw"));

    ClockRandom random;
    QtPrompts prompts;
    QtUrlOpener urlOpener;
    QtPicturePrinter printer;
    Main window(Services{random, prompts, urlOpener, printer});
    prompts.setParent(&window);
    // A display that goes away takes the program with it: the picture is
    // kept first. Made after the window, it goes before the window does.
    const display::LostHook keepOnLoss([&window] { window.keepPictureNow(); });
    window.Load();
    return app->exec();
}
