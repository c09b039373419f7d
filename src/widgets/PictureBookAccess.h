#pragma once
// The Picture Book's tiles as a screen reader meets them: a list of kept
// pictures, each an item named by its day and time that is pressed to bring
// the picture back, not a cell whose selection is toggled.
#include <functional>

class QListWidget;

namespace picturebookaccess {
// Makes the list speak so; once per list, before it is shown.
void describe(QListWidget *tiles);
// Gives the tiles a second action, "Watch", on those that can be watched.
void onWatch(QListWidget *tiles, std::function<bool(int)> canWatch, std::function<void(int)> watch);
} // namespace picturebookaccess
