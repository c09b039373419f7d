#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Display.h"
#include "platform/FontsAhead.h"
#include "platform/MallocArenas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    mallocarenas::shareOne();
    settings::Values forThisRun;
    if (const auto status = commandline::handle(argc, argv, &forThisRun))
        return *status;
    fontsahead::Configuration fontConfiguration;
    // Without a usable display this says so in one line and ends the program.
    const std::unique_ptr<QApplication> app = display::open(argc, argv);
    const fontsahead::Typefaces typefaces(fontConfiguration);
    Program program(forThisRun);
    program.start();
    return app->exec();
}
