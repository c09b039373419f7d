#pragma once
// The signals a desktop sends a program it wants gone (logging out, shutting
// down, a terminal closing, Ctrl+C): the program gets to act on them in its
// own event loop first, then each takes its usual course, so whoever sent it
// still sees the program ended by that signal.
//
// A signal the program was started with ignored (as under nohup) stays
// ignored. While nobody listens, each signal acts as it did before anyone
// did: one that arrives then ends the program at once.
#include <functional>

class QObject;

namespace exitsignals {

// Calls beforeEnd with the signal's number, on the GUI thread, when SIGTERM,
// SIGHUP or SIGINT arrives, for as long as context lives; every context still
// alive hears it, then the program ends by the signal. Call it on the GUI
// thread, with the application made.
void install(QObject *context, std::function<void(int)> beforeEnd);

} // namespace exitsignals
