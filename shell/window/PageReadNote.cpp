// SPDX-License-Identifier: MIT
#include "PageReadNote.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"

using namespace shell::runtime;

namespace shell::window {

// Keeps the "not read" state in the visibility of the INPUT_NOT_READ control itself, so there is
// no separate flag that could disagree with the screen.
void ShowPageNotRead(const Panels &panels)
{
    SetCtrlAttribute(panels.inputPage, INPUT_NOT_READ, ATTR_VISIBLE, 1);
}

void ShowPageRead(const Panels &panels)
{
    SetCtrlAttribute(panels.inputPage, INPUT_NOT_READ, ATTR_VISIBLE, 0);
}

bool PageNotRead(const Panels &panels)
{
    // Gives the answer false should the call leave it unwritten.
    int visible = 0;
    GetCtrlAttribute(panels.inputPage, INPUT_NOT_READ, ATTR_VISIBLE, &visible);
    return visible != 0;
}

} // namespace shell::window
