#pragma once
// The real main window after start-up, with every outside service scripted.
#include "Scripted.h"
#include "app/Main.h"
#include "keeping/PictureStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The window with its services, for a test that must do something first
// (install a language, say) and start it itself.
struct ScriptedWindow
{
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    Main main{Services{random, prompts, urlOpener, printer}};

    // The start-up sequence, and the events it leaves waiting.
    void start()
    {
        main.Load();
        QApplication::processEvents();
    }
};

// The same, its pictures kept in a folder of the test's own rather than the
// user's: for the ways out and the settings that keep or remove pictures.
struct KeepingWindow
{
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    QTemporaryDir dir;
    PictureStore store{dir.filePath(QStringLiteral("pictures")), QDateTime::currentDateTime()};
    Main main{Services{random, prompts, urlOpener, printer, nullptr, nullptr, &store}};
};

class StartedMain : public ::testing::Test, protected ScriptedWindow
{
protected:
    void SetUp() override { start(); }
};
