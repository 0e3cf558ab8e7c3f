// SPDX-License-Identifier: MIT
// The names the Input page (handle `inputPage`) gives the settings' codes,
// as its controls show them now (translated, when a translation is loaded).
#pragma once

#include "device/SettingsFields.h"
#include "editor/SettingNames.h"

#include <string>

namespace editor::window {

SettingNames PageNames(int inputPage);

// What the page calls a field: the name messages give its control, else
// the words its label or check box shows ("Engineering units").
std::string FieldNameOnPage(int inputPage, device::Field field);

} // namespace editor::window
