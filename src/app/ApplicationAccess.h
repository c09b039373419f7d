#pragma once
// What a screen reader says the program is: its name and, as its
// description, a few words of what it is for (the toolkit would give the
// path of the binary).
#include <QtGlobal>

namespace applicationaccess {
inline constexpr const char *kDescription = QT_TRANSLATE_NOOP("Program", "Bright, simple drawing for children");
// Before the accessibility bus first asks about the application.
void describe();
} // namespace applicationaccess
