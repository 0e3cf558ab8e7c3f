// SPDX-License-Identifier: MIT
#include "SummaryText.h"

#include "texts/Numbers.h"
#include "texts/UserTexts.h"

namespace editor {

using namespace texts;

namespace {

struct Lines {
    const QLocale &locale;
    Say Tr;
    std::vector<std::string> out;

    void add(UserText name, const std::string &value) { out.push_back(Tr(kSummaryLine, {Tr(name, {}), value})); }
    std::string fixed(float v, int decimals) const { return NumberText(static_cast<double>(v), decimals, locale); }
    std::string whole(long long v) const { return WholeNumberText(v, locale); }
    std::string alarm(float setPoint, std::int32_t on) const
    {
        return Tr(kSummaryAlarm, {fixed(setPoint, 3), Tr(on != 0 ? kYes : kNo, {})});
    }
};

} // namespace

std::vector<std::string> SummaryLines(const DeviceSettings &s, bool panelMount, const std::string &classLabel,
                                      const std::string &unitsLabel, const QLocale &locale, Say say)
{
    const Say Tr = say;
    static const char *const kTypes[] = {"K", "J", "T", "R"};
    Lines l{locale, say, {}};
    l.add(kSummaryInputType, classLabel);
    l.add(kSummaryUnits, unitsLabel);
    l.add(kSummaryDecimalPoint, l.whole(s.decimalPoint));
    if (s.inputClass == CLASS_VOLTAGE) {
        l.add(kSummaryVoltHigh, Tr(kSummaryVolts, {l.fixed(s.voltRangeHigh, 2)}));
        l.add(kSummaryVoltLow, Tr(kSummaryVolts, {l.fixed(s.voltRangeLow, 2)}));
    }
    if (s.inputClass == CLASS_CURRENT) {
        l.add(kSummaryCurrHigh, Tr(kSummaryMilliamps, {l.fixed(s.currRangeHigh, 2)}));
        l.add(kSummaryCurrLow, Tr(kSummaryMilliamps, {l.fixed(s.currRangeLow, 2)}));
    }
    l.add(kSummaryAlarmHigh, l.alarm(s.alarmHigh, s.alarmHighOn));
    l.add(kSummaryAlarmLow, l.alarm(s.alarmLow, s.alarmLowOn));
    if (s.inputClass != CLASS_THERMOCOUPLE) {
        l.add(kSummaryScaleHigh, l.fixed(s.scaleHigh, 3));
        l.add(kSummaryScaleLow, l.fixed(s.scaleLow, 3));
    }
    if (panelMount)
        l.add(kSummaryDeadband, l.fixed(s.deadband, 2));
    if (s.inputClass == CLASS_THERMOCOUPLE && panelMount) {
        l.add(kSummaryTcOffset, Tr(kSummaryDegrees, {l.whole(s.tcOffset)}));
        if (s.tcType >= 0 && s.tcType <= 3)
            l.add(kSummaryTcType, Tr(kSummaryType, {kTypes[s.tcType]}));
    }
    l.add(kSummaryTalkTime, Tr(kSummarySeconds, {l.whole(s.talkInterval)}));
    return l.out;
}

} // namespace editor
