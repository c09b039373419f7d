#pragma once
// The signals a desktop sends a program it wants gone (logging out, shutting
// down, a terminal closing, Ctrl+C): the program gets to act on them in its
// own event loop first, then each takes its usual course, so whoever sent it
// still sees the program ended by that signal.
#include <functional>

class QObject;

namespace exitsignals {

// Calls beforeEnd with the signal's number, on the thread running the event
// loop of context, when SIGTERM, SIGHUP or SIGINT arrives.
void install(QObject *context, std::function<void(int)> beforeEnd);

} // namespace exitsignals
