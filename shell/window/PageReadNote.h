// SPDX-License-Identifier: MIT
// The Input page's note that its values are not the meter's: shown from
// start-up and after the port changes, until the page shows the settings of
// the meter on the port (a reading, or a write that every reply confirmed).
#pragma once

#include "shell/Panels.h"

namespace shell::window {

void ShowPageNotRead(const Panels &panels);
void ShowPageRead(const Panels &panels);
// True while the note is up.
bool PageNotRead(const Panels &panels);

} // namespace shell::window
