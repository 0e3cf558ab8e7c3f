#include "SummaryText.h"

#include "comms/ReplyValues.h"

namespace editor {

namespace {
std::string line(const char *name, const std::string &value)
{
    return std::string(name) + " = " + value;
}
std::string fixed(float v, int decimals)
{
    return comms::FixedText(static_cast<double>(v), decimals);
}
std::string alarm(float setPoint, std::int32_t on)
{
    return fixed(setPoint, 3) + " - Enabled: " + (on != 0 ? "yes" : "no");
}
} // namespace

std::vector<std::string> SummaryLines(const DeviceSettings &s, bool panelMount, const std::string &classLabel,
                                      const std::string &unitsLabel)
{
    static const char *const kTypes[] = {"K", "J", "T", "R"};
    std::vector<std::string> lines;
    lines.push_back(line("Input Type", classLabel));
    lines.push_back(line("Engineering Units", unitsLabel));
    lines.push_back(line("Decimal Point", std::to_string(s.decimalPoint)));
    if (s.inputClass == CLASS_VOLTAGE) {
        lines.push_back(line("Voltage Range High", fixed(s.voltRangeHigh, 2) + "v"));
        lines.push_back(line("Voltage Range Low", fixed(s.voltRangeLow, 2) + "v"));
    }
    if (s.inputClass == CLASS_CURRENT) {
        lines.push_back(line("Current Range High", fixed(s.currRangeHigh, 2) + "mA"));
        lines.push_back(line("Current Range Low", fixed(s.currRangeLow, 2) + "mA"));
    }
    lines.push_back(line("Alalrm High", alarm(s.alarmHigh, s.alarmHighOn)));
    lines.push_back(line("Alalrm Low", alarm(s.alarmLow, s.alarmLowOn)));
    if (s.inputClass != CLASS_THERMOCOUPLE) {
        lines.push_back(line("Scaling High", fixed(s.scaleHigh, 3)));
        lines.push_back(line("Scaling Low", fixed(s.scaleLow, 3)));
    }
    if (panelMount)
        lines.push_back(line("Alarm Deadband", fixed(s.deadband, 2)));
    if (s.inputClass == CLASS_THERMOCOUPLE && panelMount) {
        lines.push_back(line("TC Offset", std::to_string(s.tcOffset) + " degrees"));
        if (s.tcType >= 0 && s.tcType <= 3)
            lines.push_back(line("TC type", std::string(kTypes[s.tcType]) + " type"));
    }
    lines.push_back(line("Talk Time Interval", std::to_string(s.talkInterval) + " seconds"));
    return lines;
}

} // namespace editor
