// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Session.h"

namespace shell::app {

// The program: loads the window, takes its first settings, runs the event
// loop.  -1 when the run-time cannot start or the window cannot be loaded.
int QuillspanMain(int argc, char **argv);

// First half of start-up, before the event loop: the main window loaded but
// hidden, page handles fetched, the calibration page dimmed, the first
// settings taken from the controls.  0, or a negative code when the window
// definition cannot be loaded.
int LoadMainWindow(Session &s);

// Second half, inside the event loop: shows the window, opens the port,
// detects the meter.
void FinishStartup(Session &s);

// Saves what must outlive the run and ends the event loop.
void QuitProgram(Session &s);

} // namespace shell::app
