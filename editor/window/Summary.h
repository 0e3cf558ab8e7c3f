#pragma once

#include "shell/Session.h"

namespace editor {

// Rewrites CONFIG_SUMMARY from the settings and stores all 17 elements of
// settingsArray.
void BuildSummary(shell::Session &s);

} // namespace editor
