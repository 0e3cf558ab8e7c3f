#include "KeyShortcuts.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"

using namespace shell::runtime;

namespace shell::window {

namespace {

struct Shortcut {
    const char *keys;
    int *panel; // filled once the window is loaded
    ControlId control;
};

const Shortcut kShortcuts[] = {
    {"Ctrl+O", &configPage, CONFIG_LOAD}, {"Ctrl+S", &configPage, CONFIG_SAVE}, {"F5", &inputPage, INPUT_GET},
    {"F1", &mainPanel, HELP_PAGE},        {"Ctrl+Q", &mainPanel, MAIN_DONE},
};

} // namespace

void InstallKeyShortcuts()
{
    for (const Shortcut &s : kShortcuts)
        SetCtrlShortcut(*s.panel, s.control, s.keys);
}

} // namespace shell::window
