// SPDX-License-Identifier: MIT
// Reading all of the meter's settings with "CK".
#pragma once

#include "shell/Session.h"

namespace device::window {

// Asks the meter for its settings and shows them: 1 when they were read
// and applied, else 0 with nothing changed.
int ReadStatus(shell::Session &s);

int InputGet(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace device::window
