// The names the window gives input classes and units codes, read from its
// definition file, so the command line prints the same summary.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct WindowLabels {
    std::vector<std::string> classes;      // by class number
    std::map<int, std::string> tcUnits;    // units code -> name, thermocouple
    std::map<int, std::string> otherUnits; // units code -> name, voltage and current

    std::string className(int inputClass) const;
    std::string unitsName(int inputClass, int unitsCode) const;
    // The window's name of a units code, or nothing when it has none.
    std::optional<std::string> findUnits(int inputClass, int unitsCode) const;
};

// Empty labels (codes shown as numbers) when the file cannot be read.
WindowLabels ReadWindowLabels(const std::string &uiFile);

} // namespace cli
