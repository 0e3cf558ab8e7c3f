#include "Compare.h"

#include "comms/ReplyValues.h"
#include "device/WriteSequence.h"

namespace cli {

using device::Field;
using editor::DeviceSettings;

namespace {

struct FieldView {
    const char *name;
    int decimals;  // -1: an integer, compared exactly; -2: an on/off switch
};

FieldView view(Field f)
{
    switch (f) {
    case Field::InputClass: return {"input class", -1};
    case Field::UnitsCode: return {"units code", -1};
    case Field::DecimalPoint: return {"decimal point", -1};
    case Field::AlarmHigh: return {"alarm high", 3};
    case Field::AlarmLow: return {"alarm low", 3};
    case Field::AlarmLowOn: return {"alarm low enabled", -2};
    case Field::AlarmHighOn: return {"alarm high enabled", -2};
    case Field::VoltRangeLow: return {"voltage range low", 2};
    case Field::VoltRangeHigh: return {"voltage range high", 2};
    case Field::CurrRangeLow: return {"current range low", 2};
    case Field::CurrRangeHigh: return {"current range high", 2};
    case Field::Deadband: return {"deadband", 2};
    case Field::TcOffset: return {"thermocouple offset", -1};
    case Field::ScaleLow: return {"scaling low", 3};
    case Field::ScaleHigh: return {"scaling high", 3};
    }
    return {"?", -1};
}

double valueOf(Field f, const DeviceSettings &s)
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

std::string text(double value, int decimals)
{
    if (decimals == -2)
        return value != 0 ? "on" : "off";
    if (decimals == -1)
        return std::to_string(static_cast<long long>(value));
    return comms::FixedText(value, decimals);
}

} // namespace

std::vector<Difference> CompareSettings(const DeviceSettings &meter, const DeviceSettings &file, bool panelMount)
{
    std::vector<Difference> differences;
    for (const device::WriteStep &step : device::WriteSequence(file.inputClass, panelMount)) {
        const FieldView v = view(step.field);
        const std::string m = text(valueOf(step.field, meter), v.decimals);
        const std::string f = text(valueOf(step.field, file), v.decimals);
        if (m != f)
            differences.push_back({v.name, m, f});
    }
    return differences;
}

} // namespace cli
