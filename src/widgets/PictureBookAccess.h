#pragma once
// The Picture Book's tiles as a screen reader meets them: a list of kept
// pictures, each an item named by its day and time that is pressed to bring
// the picture back, not a cell whose selection is toggled.
class QListWidget;

namespace picturebookaccess {
// Makes the list speak so; once per list, before it is shown.
void describe(QListWidget *tiles);
} // namespace picturebookaccess
