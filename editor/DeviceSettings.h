// SPDX-License-Identifier: MIT
// The meter's settings as the program holds them.
#pragma once

#include <cstdint>

namespace editor {

// The meter's input classes: the class ring's index and the "IP:" value.
enum InputClass : std::int32_t {
    CLASS_THERMOCOUPLE = 0,
    CLASS_VOLTAGE = 1, // DC voltage
    CLASS_CURRENT = 2, // DC current
};
inline constexpr int kClassCount = 3;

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

// A units tag ("14") as a units code: unsigned decimal, low 8 bits.
std::uint8_t UnitsCodeFromTag(const char *tag);

} // namespace editor
