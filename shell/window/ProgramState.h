// SPDX-License-Identifier: MIT
// The window's panel handles, set once when the window is loaded.
#pragma once

#include "shell/WindowDefinition.h"

namespace shell::window {

// Panel handles: the main window and its five pages.
extern int mainPanel;
extern int calPage;    // page 0
extern int inputPage;  // page 1
extern int configPage; // page 2
extern int portPage;   // page 3
extern int helpPage;   // page 4

// The window definition file.
using shell::kWindowFile;

} // namespace shell::window
