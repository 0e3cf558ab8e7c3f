// The window's records in the history of changes: the port, the detected
// meter, what the operation sent and what the status line said at its end.
#pragma once

#include "shell/Session.h"

#include "comms/SentCommands.h"
#include "device/SettingsCompare.h"

#include <vector>

namespace device::window {

// Nothing is recorded when the operation sent nothing (cancelled, or no
// meter found).  A record that cannot be written says why on the status
// line, after the operation's outcome.
void RecordChange(shell::Session &s, const char *operation, const comms::SentCommands &sent,
                  std::vector<FieldValues> values = {});

} // namespace device::window
