/*
 * Defines the Input page's selection variables, which start at zero or false.
 */
#include "PageSelection.h"

namespace editor {

int voltRangeIndex = 0;
int currRangeIndex = 0;
int unitsItem = 0;
int tcUnitsItem = 0;
bool unitsCodeWithoutItem = false;

} // namespace editor
