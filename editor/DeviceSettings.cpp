#include "DeviceSettings.h"

#include <cstdlib>

namespace editor {

DeviceSettings deviceSettings;
int voltRangeIndex = 0;
int currRangeIndex = 0;
int unitsItem = 0;
int tcUnitsItem = 0;
bool unitsCodeWithoutItem = false;

std::uint8_t UnitsCodeFromTag(const char *tag)
{
    return static_cast<std::uint8_t>(std::strtoul(tag, nullptr, 10));
}

} // namespace editor
