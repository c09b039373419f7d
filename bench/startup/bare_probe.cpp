// Launched by the start-up benchmark: a bare maximised QMainWindow in a
// program that links Qt Widgets and nothing else, the least any window of
// this toolkit costs to start; reports its first paint (see FirstPaint.h).
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint probe;
    QMainWindow window;
    auto *central = new QWidget(&window);
    central->setAutoFillBackground(true);
    window.setCentralWidget(central);
    central->installEventFilter(&probe);
    window.showMaximized();
    return app.exec();
}
