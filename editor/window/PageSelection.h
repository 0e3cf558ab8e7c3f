// Selection fields of the Input page: which preset and units item the page
// has chosen or marked.  One program-wide instance of each.
#pragma once

namespace editor {

extern int voltRangeIndex; // chosen preset of INPUT_VRANGE_TREE
extern int currRangeIndex; // chosen preset of INPUT_IRANGE_TREE
extern int unitsItem;      // marked item of INPUT_UNITS_TREE
extern int tcUnitsItem;    // marked item of INPUT_TC_UNITS_TREE
// True while the units code came from the meter or a file and no item of the
// tree carries it: a write sends that code, not the marked item's, until the
// user picks a unit.
extern bool unitsCodeWithoutItem;

} // namespace editor
