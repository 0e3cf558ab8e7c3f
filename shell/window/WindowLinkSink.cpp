// SPDX-License-Identifier: MIT
#include "WindowLinkSink.h"

#include "StatusLine.h"
#include "shell/runtime/Runtime.h"
#include "texts/UserTexts.h"

using namespace shell::runtime;

namespace shell::window {

// Turns each call from the link into one status line or run-time call; only portError reads the
// panels, and the class keeps nothing else.
void WindowLinkSink::portError(comms::PortError code)
{
    ShowPortError(panels_, texts::Tr(texts::kErrorTitle), code);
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
