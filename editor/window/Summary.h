// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Session.h"

namespace editor::window {

// Rewrites CONFIG_SUMMARY from the settings and stores all 17 elements of
// settingsArray.
void BuildSummary(shell::Session &s);

} // namespace editor::window
