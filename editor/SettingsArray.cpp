// SPDX-License-Identifier: MIT
#include "SettingsArray.h"

#include <cmath>

namespace editor {

SettingsArray SettingsToArray(const DeviceSettings &s)
{
    return {
        float(s.inputClass),
        float(s.unitsCode),
        float(s.decimalPoint),
        s.voltRangeHigh,
        s.voltRangeLow,
        s.currRangeHigh,
        s.currRangeLow,
        s.alarmHigh,
        float(s.alarmHighOn),
        s.alarmLow,
        float(s.alarmLowOn),
        s.scaleHigh,
        s.scaleLow,
        s.deadband,
        float(s.tcOffset),
        float(s.tcType),
        float(s.talkInterval),
    };
}

namespace {
std::int32_t truncated(float v)
{
    return static_cast<std::int32_t>(std::trunc(v));
}
std::uint8_t low8(float v)
{
    return static_cast<std::uint8_t>(truncated(v));
}
} // namespace

void ArrayToSettings(const SettingsArray &a, bool panelMount, DeviceSettings &s)
{
    s.inputClass = truncated(a[0]);
    s.unitsCode = low8(a[1]);
    s.decimalPoint = truncated(a[2]);
    s.voltRangeHigh = a[3];
    s.voltRangeLow = a[4];
    s.currRangeHigh = a[5];
    s.currRangeLow = a[6];
    s.alarmHigh = a[7];
    s.alarmHighOn = truncated(a[8]);
    s.alarmLow = a[9];
    s.alarmLowOn = truncated(a[10]);
    s.scaleHigh = a[11];
    s.scaleLow = a[12];
    if (panelMount)
        s.deadband = a[13];
    if (s.inputClass == CLASS_THERMOCOUPLE && panelMount) {
        s.tcOffset = truncated(a[14]);
        s.tcType = truncated(a[15]);
    }
    s.talkInterval = low8(a[16]);
}

} // namespace editor
