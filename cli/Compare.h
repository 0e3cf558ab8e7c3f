// SPDX-License-Identifier: MIT
// Where a meter's settings differ from a file's: the core's comparison,
// which the window's "Compare with meter..." uses too.
#pragma once

#include "device/SettingsCompare.h"

namespace cli {

using device::CompareSettings;
using device::Difference;

} // namespace cli
