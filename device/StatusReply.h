// SPDX-License-Identifier: MIT
// Reading the meter's answer to "CK": every setting after its tag.
#pragma once

#include "comms/ReplyBuffer.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsFields.h"

#include <cstdint>
#include <optional>

namespace device {

// What a status reply says, in the program's units: the fields the meter
// reports in its class (the field table's reply tags), the others left as
// a fresh settings record holds them.
struct StatusValues {
    editor::DeviceSettings settings;
    unsigned reported = 0;      // bit (1u << field) of each field the reply gave
    std::int32_t unitsCode = 0; // as the reply gives it (not yet cut to 8 bits)
    // What the Input page shows beside the fields every class has.
    bool hasThermocouple = false; // thermocouple on a panel-mount unit
    bool hasScaling = false;      // voltage and current
    bool hasDeadband = false;     // panel-mount units

    bool reports(editor::Field f) const { return (reported >> unsigned(f) & 1u) != 0; }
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
