// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Panels.h"
#include "shell/ProgramOptions.h"

namespace shell::app {

// Reads the five program settings at start-up, once the window is loaded;
// one message when the key is missing, unreadable or does not hold exactly
// five values.  A value its control does not offer (a port or baud rate not
// in the list, a tick box other than 0 or 1) is left out silently.
void LoadProgramSettings(const Panels &panels, ProgramOptions &options);
// Writes them when the user quits with Done; one message on failure.
void SaveProgramSettings(const Panels &panels, const ProgramOptions &options);

} // namespace shell::app
