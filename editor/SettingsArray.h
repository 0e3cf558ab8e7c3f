// The 17-number image of the settings that configuration files hold.
#pragma once

#include "DeviceSettings.h"

#include <array>

namespace editor {

constexpr int kSettingsArraySize = 17;
using SettingsArray = std::array<float, kSettingsArraySize>;

// Rebuilt with the summary; what a save writes.
extern SettingsArray settingsArray;

// Every element, whatever the class and the kind of meter.
SettingsArray SettingsToArray(const DeviceSettings &s);

} // namespace editor
