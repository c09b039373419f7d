// Launched by the start-up benchmark: starts the program itself, as main()
// does, through the same Program, and reports its first paint (see
// FirstPaint.h). The window it is compared with is bare_probe.cpp.
#include "FirstPaint.h"
#include "app/Main.h"
#include "app/Program.h"
#include "platform/FontsAhead.h"
#include "platform/MallocArenas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    mallocarenas::shareOne();
    fontsahead::Configuration fontConfiguration;
    QApplication app(argc, argv);
    const fontsahead::Typefaces typefaces(fontConfiguration);
    FirstPaint probe;
    Program program;
    program.window().centralWidget()->installEventFilter(&probe);
    program.start();
    return app.exec();
}
