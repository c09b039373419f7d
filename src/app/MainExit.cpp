#include "app/Main.h"

#include <QApplication>
#include <QCloseEvent>

// Leaving, printing and the About window.

void Main::Command2_Click()
{
    showPromotion();
}

void Main::mnuExit_Click()
{
    showPromotion();
    closingByProgram_ = true;
    close();
}

void Main::mnuPrint_Click()
{
}

void Main::mnuAbout_Click()
{
}

void Main::showPromotion()
{
    QApplication::quit();
}

void Main::QueryUnload(bool &cancel, int unloadMode)
{
    cancel = false;
    if (unloadMode == 0)
        showPromotion();
}

void Main::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    QueryUnload(cancel, closingByProgram_ ? 1 : 0);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
