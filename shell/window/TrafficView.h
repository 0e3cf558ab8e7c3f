// SPDX-License-Identifier: MIT
// The traffic window: the link's traffic as it happens, in the traffic
// log's lines (time stamp, port, what went out, what came back or the
// error), in a read-only text box the user can select and copy from.
#pragma once

#include "shell/Session.h"

namespace shell::window {

// The panel of the traffic window shown now on this connection, or 0.
int TrafficPanel(const device::MeterConnection &connection);

int TrafficShow(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int TrafficClear(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int TrafficClose(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell::window
