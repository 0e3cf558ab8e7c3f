// SPDX-License-Identifier: MIT
// What window procedures name everywhere: the panel handles' holder and the
// window definition file.
#pragma once

#include "shell/Panels.h"
#include "shell/WindowDefinition.h"

namespace shell::window {

// The main window's and its pages' handles (the session's `panels`).
using shell::Panels;

// The window definition file.
using shell::kWindowFile;

} // namespace shell::window
