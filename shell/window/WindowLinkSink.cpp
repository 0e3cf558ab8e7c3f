#include "WindowLinkSink.h"

#include "StatusLine.h"
#include "shell/runtime/Runtime.h"

namespace shell {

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

} // namespace shell
