// SPDX-License-Identifier: MIT
#include "ShellCallbacks.h"

#include "Startup.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

using namespace shell::runtime;
using namespace shell::window;

namespace shell::app {

// Panel callbacks that act only on EVENT_COMMIT, reach the session through callbackData and return
// 0 for every event.
int DoneCallback(int, int, int event, void *callbackData, int, int)
{
    if (event == EVENT_COMMIT)
        QuitProgram(SessionOf(callbackData));
    return 0;
}

// Updates the option in memory only; it reaches the store when QuitProgram saves the settings.
int SndCheck(int panel, int, int event, void *callbackData, int, int)
{
    if (event == EVENT_COMMIT)
        GetCtrlVal(panel, PORT_NO_SOUND, &SessionOf(callbackData).options.noIntroSound);
    return 0;
}

int NoAction(int, int, int, void *, int, int)
{
    return 0;
}

} // namespace shell::app
