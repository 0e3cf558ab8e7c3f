// SPDX-License-Identifier: MIT
// Loading and saving configuration files from the Config page.
#pragma once

#include "shell/Session.h"

#include <string>

namespace files::window {

// The name ending of configuration files (its MIME type says the same).
constexpr const char *kConfigExtension = ".qsf";

int LoadConfig(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int SaveConfig(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// What Load does once a file is chosen: reads `path` (a full path) and
// applies it, or shows the error and changes nothing.  The file named on the
// command line goes through here too.
void LoadConfigFile(shell::Session &s, const std::string &path);
// A file dropped on the window: loaded as Load would, unless the Load button
// takes no input now (an operation is running).
void LoadDroppedConfig(shell::Session &s, const std::string &path);

// Applies the settings array just read from a file to the settings, the
// summary and the Input page.
void ApplySettingsArray(shell::Session &s);

} // namespace files::window
