// SPDX-License-Identifier: MIT
// The settings' labels, keys and texts: the core's, which the window uses too.
#pragma once

#include "device/SettingsFields.h"

namespace cli {

using device::Describe;
using device::FieldInfo;
using device::FieldJson;
using device::FieldText;
using device::FieldValue;

} // namespace cli
