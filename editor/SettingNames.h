// SPDX-License-Identifier: MIT
// The names the Input page gives the settings' codes: the input classes,
// the decimal places, the thermocouple types and the units.  The window
// takes them from its controls, the command line from the window's
// definition file, so both name a code alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace editor {

// The decimal ring offers these two only for voltage and current input;
// the page adds them, the definition file does not hold them.
inline constexpr const char *kWideDecimalLabels[] = {"x.xx", "x.xxx"};

struct SettingNames {
    std::vector<std::string> classes;      // by class number
    std::vector<std::string> decimals;     // by decimal index
    std::vector<std::string> tcTypes;      // by thermocouple type
    std::map<int, std::string> tcUnits;    // units code -> name, thermocouple
    std::map<int, std::string> otherUnits; // units code -> name, voltage and current

    // A code without a name reads as the number it is.
    std::string className(int inputClass) const;
    std::string unitsName(int inputClass, int unitsCode) const;
    std::string decimalName(int decimalPoint) const;
    std::string tcTypeName(int tcType) const;
    // The name of a units code, or nothing when there is none.
    std::optional<std::string> findUnits(int inputClass, int unitsCode) const;
};

} // namespace editor
