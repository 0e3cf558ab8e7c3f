// SPDX-License-Identifier: MIT
#include "DeviceSettings.h"

#include <cstdlib>

namespace editor {

// Text without leading digits gives 0; "300" gives 44 (300 - 256).
std::uint8_t UnitsCodeFromTag(const char *tag)
{
    return static_cast<std::uint8_t>(std::strtoul(tag, nullptr, 10));
}

} // namespace editor
