// SPDX-License-Identifier: MIT
// The names the window gives the settings' codes, read from its definition
// file, so the command line names them as the window does.
#pragma once

#include "editor/SettingNames.h"

#include <string>

namespace cli {

using WindowLabels = editor::SettingNames;

// Empty labels (codes shown as numbers) when the file cannot be read.
WindowLabels ReadWindowLabels(const std::string &uiFile);

} // namespace cli
