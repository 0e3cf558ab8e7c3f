// SPDX-License-Identifier: MIT
// The waits of the procedures (Delay, the pause before a command, the wait
// for reply bytes).  A procedure still reads top to bottom, but while it
// waits the window keeps painting and answering the window system; user
// input made meanwhile is dropped (never delivered later), and no callback
// (timer tick, idle event, deferred call) starts inside the wait.
#pragma once

#include <functional>

namespace shell::runtime {

// Returns once `ready` (when given) is true or `seconds` have passed.  The
// end is kept to the timer's precision: the last two milliseconds are slept.
bool WaitWithEvents(double seconds, const std::function<bool()> &ready = {});

// Handles what is pending now (paints, window-system events) and drops the
// user input among it.
void DropPendingInput();

namespace detail {
// True while a wait runs: user input is dropped.
bool waitRunning();
// The application's filter that drops locked and waiting input (once).
void installInputFilter();
} // namespace detail

} // namespace shell::runtime
