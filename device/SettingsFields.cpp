#include "SettingsFields.h"

#include "comms/ReplyValues.h"

#include <cmath>
#include <cstdint>

namespace device {

using editor::DeviceSettings;

FieldInfo Describe(Field f)
{
    switch (f) {
    case Field::InputClass: return {"input class", "inputClass", -1};
    case Field::UnitsCode: return {"units code", "unitsCode", -1};
    case Field::DecimalPoint: return {"decimal point", "decimalPoint", -1};
    case Field::AlarmHigh: return {"alarm high", "alarmHigh", 3};
    case Field::AlarmLow: return {"alarm low", "alarmLow", 3};
    case Field::AlarmLowOn: return {"alarm low enabled", "alarmLowOn", -2};
    case Field::AlarmHighOn: return {"alarm high enabled", "alarmHighOn", -2};
    case Field::VoltRangeLow: return {"voltage range low", "voltRangeLow", 2};
    case Field::VoltRangeHigh: return {"voltage range high", "voltRangeHigh", 2};
    case Field::CurrRangeLow: return {"current range low", "currRangeLow", 2};
    case Field::CurrRangeHigh: return {"current range high", "currRangeHigh", 2};
    case Field::Deadband: return {"deadband", "deadband", 2};
    case Field::TcOffset: return {"thermocouple offset", "tcOffset", -1};
    case Field::ScaleLow: return {"scaling low", "scaleLow", 3};
    case Field::ScaleHigh: return {"scaling high", "scaleHigh", 3};
    }
    return {"?", "?", -1};
}

double FieldValue(Field f, const DeviceSettings &s)
{
    switch (f) {
    case Field::InputClass: return s.inputClass;
    case Field::UnitsCode: return s.unitsCode;
    case Field::DecimalPoint: return s.decimalPoint;
    case Field::AlarmHigh: return s.alarmHigh;
    case Field::AlarmLow: return s.alarmLow;
    case Field::AlarmLowOn: return s.alarmLowOn;
    case Field::AlarmHighOn: return s.alarmHighOn;
    case Field::VoltRangeLow: return s.voltRangeLow;
    case Field::VoltRangeHigh: return s.voltRangeHigh;
    case Field::CurrRangeLow: return s.currRangeLow;
    case Field::CurrRangeHigh: return s.currRangeHigh;
    case Field::Deadband: return s.deadband;
    case Field::TcOffset: return s.tcOffset;
    case Field::ScaleLow: return s.scaleLow;
    case Field::ScaleHigh: return s.scaleHigh;
    }
    return 0;
}

void SetFieldValue(Field f, double value, DeviceSettings &s)
{
    switch (f) {
    case Field::InputClass: s.inputClass = std::int32_t(value); break;
    case Field::UnitsCode: s.unitsCode = std::uint8_t(std::int32_t(value)); break;
    case Field::DecimalPoint: s.decimalPoint = std::int32_t(value); break;
    case Field::AlarmHigh: s.alarmHigh = float(value); break;
    case Field::AlarmLow: s.alarmLow = float(value); break;
    case Field::AlarmLowOn: s.alarmLowOn = std::int32_t(value); break;
    case Field::AlarmHighOn: s.alarmHighOn = std::int32_t(value); break;
    case Field::VoltRangeLow: s.voltRangeLow = float(value); break;
    case Field::VoltRangeHigh: s.voltRangeHigh = float(value); break;
    case Field::CurrRangeLow: s.currRangeLow = float(value); break;
    case Field::CurrRangeHigh: s.currRangeHigh = float(value); break;
    case Field::Deadband: s.deadband = float(value); break;
    case Field::TcOffset: s.tcOffset = std::int32_t(value); break;
    case Field::ScaleLow: s.scaleLow = float(value); break;
    case Field::ScaleHigh: s.scaleHigh = float(value); break;
    }
}

std::vector<Field> AllFields()
{
    std::vector<Field> all;
    for (int f = int(Field::InputClass); f <= int(Field::ScaleHigh); ++f)
        all.push_back(Field(f));
    return all;
}

std::string FieldText(Field f, double value)
{
    const int decimals = Describe(f).decimals;
    if (decimals == -2)
        return value != 0 ? "on" : "off";
    if (decimals == -1)
        return std::to_string(static_cast<long long>(value));
    return comms::FixedText(value, decimals);
}

QJsonValue FieldJson(Field f, double value)
{
    const int decimals = Describe(f).decimals;
    if (decimals == -2)
        return value != 0;
    if (decimals == -1)
        return static_cast<qint64>(value);
    // 12.345f is 12.3450002670288 as a double: rounded, it prints as 12.345.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace device
