// SPDX-License-Identifier: MIT
#include "ControlNames.h"

namespace shell::window {

namespace {
// Expands the shared control list in the same order as the ControlId enum, whose first entry is 1,
// so the control with id n sits at index n - 1.
const ControlInfo kControls[] = {
#define QUILLSPAN_CONTROL_INFO(name, panel, kind) {name, #name, panel, ControlKind::kind},
    QUILLSPAN_CONTROLS(QUILLSPAN_CONTROL_INFO)
#undef QUILLSPAN_CONTROL_INFO
};
constexpr int kControlCount = sizeof kControls / sizeof kControls[0];
} // namespace

const ControlInfo *controlTable(int *count)
{
    *count = kControlCount;
    return kControls;
}

const char *controlName(int id)
{
    // Turns away 0, negatives such as the whole-panel -1, and CONTROL_COUNT, which is one past the
    // last id.
    if (id <= NO_CONTROL || id >= CONTROL_COUNT)
        return nullptr;
    return kControls[id - 1].name;
}

} // namespace shell::window
