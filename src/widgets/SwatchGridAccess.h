#pragma once
// The colour dialog's swatch grids as a screen reader meets them: a list of
// colours, each an item with its colour's name that can be selected, the
// current one reported selected (and focused while the grid has the keys).
// The grid itself announces each change of its current swatch.
namespace swatchgridaccess {
// Once, before the first grid is shown.
void install();
} // namespace swatchgridaccess
