#pragma once
// The parts of the real main window a test presses or reads, found as a
// user meets them rather than through accessors of the window's own.
#include "app/Main.h"
#include "tools/ToolPanel.h"

#include <QAction>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

inline ToolPanel &panelOf(Main &main)
{
    auto *panel = main.findChild<QWidget *>(QStringLiteral("Frame1"));
    if (!panel)
        throw std::logic_error("the main window has no tool panel");
    return static_cast<ToolPanel &>(*panel);
}

inline QWidget &canvasOf(Main &main)
{
    return *main.centralWidget();
}

// A menu item by its name: "mnuUndo", "mnuPrint" ...
inline QAction *menuItem(Main &main, const char *name)
{
    auto *action = main.findChild<QAction *>(QString::fromLatin1(name));
    if (!action)
        throw std::logic_error(std::string("no menu item ") + name);
    return action;
}
