#include "DeviceSettings.h"

#include <cstdlib>

namespace editor {

DeviceSettings deviceSettings;

std::uint8_t UnitsCodeFromTag(const char *tag)
{
    return static_cast<std::uint8_t>(std::strtoul(tag, nullptr, 10));
}

} // namespace editor
