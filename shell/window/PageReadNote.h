// SPDX-License-Identifier: MIT
// The Input page's note that its values are not the meter's: shown from
// start-up and after the port changes, until the page shows the settings of
// the meter on the port (a reading, or a write that every reply confirmed).
#pragma once

namespace shell::window {

void ShowPageNotRead();
void ShowPageRead();
// True while the note is up.
bool PageNotRead();

} // namespace shell::window
