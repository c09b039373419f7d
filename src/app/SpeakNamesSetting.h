#pragma once
// Whether the program says the controls' names aloud: off at first, then as
// the user last left it, in the user's settings file. The one place the
// choice is read and written.
namespace speaknames {
bool remembered();
void remember(bool on);
} // namespace speaknames
