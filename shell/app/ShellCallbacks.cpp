#include "ShellCallbacks.h"

#include "Startup.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

namespace shell {

int DoneCallback(int, int, int event, void *, int, int)
{
    if (event == EVENT_COMMIT)
        QuitProgram();
    return 0;
}

int SndCheck(int panel, int, int event, void *, int, int)
{
    if (event == EVENT_COMMIT)
        GetCtrlVal(panel, PORT_NO_SOUND, &noIntroSound);
    return 0;
}

int NoAction(int, int, int, void *, int, int)
{
    return 0;
}

} // namespace shell
