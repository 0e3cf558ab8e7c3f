// SPDX-License-Identifier: MIT
// The program's names for the run-time layer: every callback a panel
// definition may name, and the list of controls.
#pragma once

#include "shell/Session.h"
#include "shell/runtime/Runtime.h"

namespace shell::app {

using CallbackEntry = shell::runtime::CallbackName;

// Every function a panel definition may name in a widget's "callback".
const CallbackEntry *callbackTable(int *count);

// Tells the run-time layer the control list, the callback table (whose
// callbacks are given `session`) and where the program's data files are.
// Start-up does it before loading a panel.
void RegisterProgramNames(Session &session);

} // namespace shell::app
