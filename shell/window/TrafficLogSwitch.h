// SPDX-License-Identifier: MIT
// "Log to file" on the Port page: while logToFile is set, every exchange of
// the session's link goes to the traffic log in the user's data folder.
#pragma once

#include "shell/Session.h"

namespace shell::window {

// Starts or stops the connection's log: on while `logToFile`.  A log file
// that cannot be written is named on the status line.
void ApplyTrafficLogSetting(device::MeterConnection &connection, const Panels &panels, bool logToFile);

// Callback of PORT_LOG.
int LogCheck(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell::window
