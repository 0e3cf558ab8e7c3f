#pragma once

namespace editor {

// Rewrites CONFIG_SUMMARY from the settings and stores all 17 elements of
// settingsArray.
void BuildSummary();

} // namespace editor
