// Launched by the start-up benchmark: the bare maximised QMainWindow of
// bare_probe.cpp with a menu bar of three words, in a program that links Qt
// Widgets and nothing else. It is the least a window that shows any word
// costs to start: a word needs the system's font configuration read and the
// toolkit's font list built, which the bare window never does. Reports its
// first paint (see FirstPaint.h).
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint probe;
    QMainWindow window;
    for (const char *title : {"File", "Edit", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    auto *central = new QWidget(&window);
    central->setAutoFillBackground(true);
    window.setCentralWidget(central);
    central->installEventFilter(&probe);
    window.showMaximized();
    return app.exec();
}
