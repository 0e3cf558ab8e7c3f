// SPDX-License-Identifier: MIT
// The names the Input page gives the settings' codes, as its controls show
// them now (translated, when a translation is loaded).
#pragma once

#include "device/SettingsFields.h"
#include "editor/SettingNames.h"

#include <string>

namespace editor::window {

SettingNames PageNames();

// What the page calls a field: the name messages give its control, else
// the words its label or check box shows ("Engineering units").
std::string FieldNameOnPage(device::Field field);

} // namespace editor::window
