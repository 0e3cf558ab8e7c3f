// SPDX-License-Identifier: MIT
// Selection fields of the Input page: which preset and units item the page
// has chosen or marked.
#pragma once

namespace editor {

struct PageSelection {
    int voltRangeIndex = 0; // chosen preset of INPUT_VRANGE_TREE
    int currRangeIndex = 0; // chosen preset of INPUT_IRANGE_TREE
    int unitsItem = 0;      // marked item of INPUT_UNITS_TREE
    int tcUnitsItem = 0;    // marked item of INPUT_TC_UNITS_TREE
    // True while the units code came from the meter or a file and no item of
    // the tree carries it: a write sends that code, not the marked item's,
    // until the user picks a unit.
    bool unitsCodeWithoutItem = false;
};

} // namespace editor
