// The meter's settings as the program holds them, and the Input page's
// selection fields.  One program-wide instance of each.
#pragma once

#include <cstdint>

namespace editor {

// The meter's input classes: the class ring's index and the "IP:" value.
enum InputClass : std::int32_t {
    CLASS_THERMOCOUPLE = 0,
    CLASS_VOLTAGE = 1, // DC voltage
    CLASS_CURRENT = 2, // DC current
};

struct DeviceSettings {
    std::int32_t inputClass = CLASS_THERMOCOUPLE; // an InputClass
    std::int32_t tcType = 0;                      // 0 K, 1 J, 2 T, 3 R
    std::int32_t decimalPoint = 0;                // index of the decimal ring's item
    std::uint8_t unitsCode = 0;                   // engineering-units code
    float alarmHigh = 0;
    float alarmLow = 0;
    std::int32_t alarmHighOn = 0;
    std::int32_t alarmLowOn = 0;
    float scaleHigh = 0;
    float scaleLow = 0;
    float voltRangeHigh = 0; // volts
    float voltRangeLow = 0;
    float currRangeHigh = 0; // milliamperes
    float currRangeLow = 0;
    std::int32_t tcOffset = 0; // whole degrees
    float deadband = 0;
    std::uint8_t talkInterval = 0; // seconds
};

extern DeviceSettings deviceSettings;

// Selection fields of the Input page.
extern int voltRangeIndex; // chosen preset of INPUT_VRANGE_TREE
extern int currRangeIndex; // chosen preset of INPUT_IRANGE_TREE
extern int unitsItem;      // marked item of INPUT_UNITS_TREE
extern int tcUnitsItem;    // marked item of INPUT_TC_UNITS_TREE
// True while the units code came from the meter or a file and no item of the
// tree carries it: a write sends that code, not the marked item's, until the
// user picks a unit.
extern bool unitsCodeWithoutItem;

// A units tag ("14") as a units code: unsigned decimal, low 8 bits.
std::uint8_t UnitsCodeFromTag(const char *tag);

} // namespace editor
