// SPDX-License-Identifier: MIT
// The link's waits as the window has them: the run-time layer's wait, so
// the window keeps painting while a procedure waits for the meter.  The
// run-time layer knows only Qt; this is where it meets the link.
#pragma once

#include "comms/EventWait.h"

namespace shell::window {

comms::EventWait &WindowEventWait();

} // namespace shell::window
