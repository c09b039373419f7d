// Launched by the start-up benchmark: a bare maximised QMainWindow in a
// program that links Qt Widgets and nothing else, the least any window of
// this toolkit costs to start; reports its first paint (see FirstPaint.h).
// With --words it has a menu bar with the program's own three menus, File,
// Edit and Help, in the application's font as the program's are: the least
// a window that shows those words costs, since a word needs the system's
// font configuration read, the toolkit's font list built and a font loaded,
// which the bare window never does.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool words = argc > 1 && std::strcmp(argv[1], "--words") == 0;
    QApplication app(argc, argv);
    FirstPaint probe;
    QMainWindow window;
    if (words)
        for (const char *title : {"File", "Edit", "Help"})
            window.menuBar()->addMenu(QString::fromLatin1(title));
    auto *central = new QWidget(&window);
    central->setAutoFillBackground(true);
    window.setCentralWidget(central);
    central->installEventFilter(&probe);
    window.showMaximized();
    return app.exec();
}
