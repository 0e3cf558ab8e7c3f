// SPDX-License-Identifier: MIT
// Reading the meter's answer to "CK": every setting after its tag.
#pragma once

#include "comms/ReplyBuffer.h"
#include "editor/DeviceSettings.h"

#include <cstdint>
#include <optional>

namespace device {

// What a status reply says, in the program's units.  Fields of another
// class, or of the panel-mount unit on a standard one, are left at 0 and
// marked absent.
struct StatusValues {
    std::int32_t inputClass = 0;
    std::int32_t decimalIndex = 0;
    std::int32_t alarmHighOn = 0;
    std::int32_t alarmLowOn = 0;
    float alarmHigh = 0;
    float alarmLow = 0;
    std::uint8_t talkRaw = 0; // half seconds, low 8 bits
    bool hasDeadband = false; // panel-mount units
    float deadbandRaw = 0;    // hundredths
    bool hasScaling = false;  // voltage and current
    float scaleLow = 0;
    float scaleHigh = 0;
    bool hasRange = false; // voltage: volts, current: milliamperes
    float rangeLow = 0;
    float rangeHigh = 0;
    bool hasThermocouple = false; // thermocouple on a panel-mount unit
    std::int32_t tcOffset = 0;
    std::int32_t tcType = 0;
    std::int32_t unitsCode = 0; // as the reply gives it (not yet cut to 8 bits)

    std::uint8_t talkInterval() const { return static_cast<std::uint8_t>(talkRaw / 2); }
    float deadband() const;
};

// All or nothing: the values when every tag needed was found with a number
// after it (leading blanks and a sign allowed, then a digit) and the class
// is 0, 1 or 2, else nothing.  Tags may come in any order; the first
// occurrence counts; at most 8 characters after a tag are read.
std::optional<StatusValues> ReadStatusValues(const comms::ReplyBuffer &reply, bool panelMount);

// The settings as the reply gives them; what the reply does not hold (the
// other class's fields, panel-mount fields on a standard meter) is kept.
void ApplyStatusValues(const StatusValues &v, editor::DeviceSettings &s);

} // namespace device
