// SPDX-License-Identifier: MIT
// The status line stays one line as wide as the window, whatever it says:
// a longer text is drawn cut short with "…", and shown whole as the line's
// tooltip (screen readers get the whole text as it is).  The text itself is
// kept whole, for whoever reads the line back.
#pragma once

namespace shell::window {

// On the loaded main panel.
void ElideLongStatus(int mainPanel);

} // namespace shell::window
