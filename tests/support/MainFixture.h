#pragma once
// The real main window after start-up, with every outside service scripted.
#include "Scripted.h"
#include "app/Main.h"

#include <QApplication>
#include <gtest/gtest.h>

class StartedMain : public ::testing::Test
{
protected:
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    Main main{Services{random, prompts, urlOpener, printer}};

    void SetUp() override
    {
        main.Load();
        QApplication::processEvents();
    }
};
