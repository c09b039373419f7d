#pragma once
// The colour dialog's swatch grids as a screen reader meets them: a list of
// colours, each an item with its colour's name that can be selected, the
// current one reported selected (and focused while the grid has the keys),
// and every change of the current swatch announced.
class SwatchGrid;

namespace swatchgridaccess {
// Once, before the first grid is shown.
void install();
// Tells the accessibility bus that the grid's current swatch changed.
void announceCurrent(SwatchGrid *grid);
} // namespace swatchgridaccess
