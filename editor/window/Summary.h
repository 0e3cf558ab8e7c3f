// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Session.h"

namespace editor::window {

// Rewrites CONFIG_SUMMARY from the meter model's settings; it follows the
// model (start-up makes it an observer), taking the settings as they settle.
void ShowSummary(const shell::Session &s);

} // namespace editor::window
