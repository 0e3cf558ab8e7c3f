#include "SettingsArray.h"

namespace editor {

SettingsArray settingsArray{};

SettingsArray SettingsToArray(const DeviceSettings &s)
{
    return {
        float(s.inputClass),   float(s.unitsCode),     float(s.decimalPoint), s.voltRangeHigh,
        s.voltRangeLow,        s.currRangeHigh,        s.currRangeLow,        s.alarmHigh,
        float(s.alarmHighOn),  s.alarmLow,             float(s.alarmLowOn),   s.scaleHigh,
        s.scaleLow,            s.deadband,             float(s.tcOffset),     float(s.tcType),
        float(s.talkInterval),
    };
}

} // namespace editor
