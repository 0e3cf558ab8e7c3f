// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Panels.h"

#include "device/DeviceState.h"
#include "device/MeterModel.h"

#include <string>
#include <vector>

namespace editor::window {

// The summary of the model's settled settings, with the page's names for
// class and units.  The window shows it and a report prints it.
std::vector<std::string> SettledSummary(const shell::Panels &panels, const device::MeterModel &model,
                                        const device::DeviceState &meter);

// Rewrites CONFIG_SUMMARY from the settled settings; it follows the model
// (start-up makes it an observer).
void ShowSummary(const shell::Panels &panels, const device::MeterModel &model, const device::DeviceState &meter);

} // namespace editor::window
