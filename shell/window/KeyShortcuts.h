// SPDX-License-Identifier: MIT
#pragma once

namespace shell::window {

// The main window's shortcut keys, on the loaded main panel.
void InstallKeyShortcuts();

} // namespace shell::window
