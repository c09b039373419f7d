#pragma once
// Whether the program says the controls' names aloud, for a toggle wired
// without the running program's settings: the speakNames key as the
// settings files have it (off unless set, an administrator's lock over the
// user's choice), and the user's choice written through them.
namespace speaknames {
bool remembered();
void remember(bool on);
} // namespace speaknames
