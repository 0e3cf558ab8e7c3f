// "Log to file" on the Port page: while logToFile is set, every exchange of
// the program's link goes to the traffic log in the user's data folder.
#pragma once

#include "comms/TrafficLog.h"

namespace shell {

// Starts or stops the log to match logToFile.
void ApplyTrafficLogSetting();
// The log while it runs, else nullptr.
comms::TrafficLog *activeTrafficLog();

// Callback of PORT_LOG.
int LogCheck(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell
