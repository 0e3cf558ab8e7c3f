// SPDX-License-Identifier: MIT
// The window's panel handles: the main window and its five pages.  Start-up
// fetches them once when it loads the window and keeps them in the session;
// procedures are handed the ones they work on.
#pragma once

namespace shell {

struct Panels {
    int mainPanel = 0;
    int calPage = 0;    // page 0
    int inputPage = 0;  // page 1
    int configPage = 0; // page 2
    int portPage = 0;   // page 3
    int helpPage = 0;   // page 4
};

} // namespace shell
