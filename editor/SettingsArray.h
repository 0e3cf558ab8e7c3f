// SPDX-License-Identifier: MIT
// The 17-number image of the settings that configuration files hold.
#pragma once

#include "DeviceSettings.h"

#include <array>

namespace editor {

constexpr int kSettingsArraySize = 17;
using SettingsArray = std::array<float, kSettingsArraySize>;

// Every field in its slot, whatever the class and the kind of meter.
SettingsArray SettingsToArray(const DeviceSettings &s);

// The settings a configuration file gives, each from its field's slot in
// the field table: integer fields truncated (and the units code and talk
// interval cut to 8 bits); the deadband only for a panel-mount meter, the
// thermocouple offset and type only for a thermocouple file on one.  Integer fields must be finite and in range
// (the file reader makes sure).
void ArrayToSettings(const SettingsArray &a, bool panelMount, DeviceSettings &s);

} // namespace editor
