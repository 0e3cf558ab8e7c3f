// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Panels.h"

namespace shell::window {

// The main window's shortcut keys, on the loaded main panel and its pages.
void InstallKeyShortcuts(const Panels &panels);

} // namespace shell::window
