// SPDX-License-Identifier: MIT
#include "PageReadNote.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"

using namespace shell::runtime;

namespace shell::window {

void ShowPageNotRead()
{
    SetCtrlAttribute(inputPage, INPUT_NOT_READ, ATTR_VISIBLE, 1);
}

void ShowPageRead()
{
    SetCtrlAttribute(inputPage, INPUT_NOT_READ, ATTR_VISIBLE, 0);
}

bool PageNotRead()
{
    int visible = 0;
    GetCtrlAttribute(inputPage, INPUT_NOT_READ, ATTR_VISIBLE, &visible);
    return visible != 0;
}

} // namespace shell::window
