#pragma once
// The command line, read before anything needs a display, so that asking for
// the version or the usage works on a text console too.
#include "settings/Settings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace commandline {

// What the arguments ask for: either go on and start the program, or stop at
// once with `status`, having printed `out` to standard output and `err` to
// standard error.
struct Outcome
{
    bool start = true;
    int status = 0;
    QString out;
    QString err;
    // Settings asked for this run only, over the user's file (never over a
    // lock).
    settings::Values settings;
};

// `arguments` as the program received them, its own path first.
Outcome read(const QStringList &arguments);

// For main(): prints what `read` asks for and returns the status to exit
// with, or nothing when the program should start; then `settings` holds
// what the command line sets for this run.
std::optional<int> handle(int argc, char *argv[], settings::Values *settings = nullptr);

} // namespace commandline
