// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Session.h"

namespace device::window {

// Asks the meter for its version and sets deviceModel and panelMount.
// 1 when a version reply came and was classified, else 0.  Locks the page
// shown and MAIN_DONE while it runs.
int DetectDevice(shell::Session &s);

} // namespace device::window
