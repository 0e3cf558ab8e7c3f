// SPDX-License-Identifier: MIT
#include "StatusLine.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"

#include "comms/PortErrors.h"

using namespace shell::runtime;

namespace shell::window {

// Shows messages on the main panel's status line, and errors also by sound and popup.
// ShowPortError turns a code into text for ShowError, which ends in ShowStatus. The control itself
// holds the text, and StatusText reads it back from there.
void ShowStatus(const Panels &panels, const std::string &text, int kind)
{
    const int colour = kind == STATUS_BLUE ? VAL_BLUE : kind == STATUS_RED ? VAL_RED : VAL_BLACK;
    SetCtrlAttribute(panels.mainPanel, MAIN_STATUS, ATTR_TEXT_COLOR, colour);
    SetCtrlVal(panels.mainPanel, MAIN_STATUS, text);
    ProcessDrawEvents(); // seen now, whatever the program does next
}

std::string StatusText(const Panels &panels)
{
    std::string text;
    GetCtrlVal(panels.mainPanel, MAIN_STATUS, &text);
    return text;
}

void ShowError(const Panels &panels, const std::string &title, const std::string &message, int kind)
{
    CVI_Beep();
    // The popup is modal, so the status line keeps its former text until the user closes it.
    MessagePopup(title, message);
    ShowStatus(panels, message, kind);
}

void ShowPortError(const Panels &panels, const std::string &title, int code)
{
    ShowError(panels, title, comms::PortErrorText(code), STATUS_PLAIN);
}

} // namespace shell::window
