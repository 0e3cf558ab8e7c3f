#include "WindowLinkSink.h"

#include "StatusLine.h"
#include "shell/runtime/Runtime.h"

using namespace shell::runtime;

namespace shell::window {

void WindowLinkSink::portError(int code)
{
    ShowPortError("ERROR", code);
}
void WindowLinkSink::letEventsRun()
{
    ProcessSystemEvents();
}
void WindowLinkSink::restoreCursor()
{
    SetMouseCursor(VAL_DEFAULT_CURSOR);
}

} // namespace shell::window
