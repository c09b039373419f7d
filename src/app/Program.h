#pragma once
// The program as it runs: the real outside services, the main window, and
// the picture kept should the display go away. main() starts it, and so
// does the start-up benchmark's probe, so that the probe measures the
// program itself and not a copy of its wiring.
#include "settings/Settings.h"

#include <QtGlobal>
#include <memory>

class Main;

class Program
{
public:
    // Names the application (its data folder, its desktop file), reads the
    // settings (with what the command line sets for this run over the
    // user's file) and builds the window; the QApplication must exist
    // already.
    explicit Program(const settings::Values &commandLine = {});
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    Main &window();
    // The start-up sequence: the window shows maximised.
    void start();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
