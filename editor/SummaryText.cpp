// SPDX-License-Identifier: MIT
#include "SummaryText.h"

#include "SettingsFields.h"

#include "texts/Numbers.h"
#include "texts/UserTexts.h"

namespace editor {

using namespace texts;

namespace {

// Whether the summary has a line for the field: the meter carries it, or,
// for a class the meter does not name, every class does.
bool summarised(const FieldInfo &info, int inputClass, bool panelMount)
{
    if (inputClass >= 0 && inputClass < kClassCount)
        return MeterReports(info.field, inputClass, panelMount);
    return info.classes == IN_EVERY_CLASS && (panelMount || !info.panelMountOnly);
}

} // namespace

std::vector<std::string> SummaryLines(const DeviceSettings &s, bool panelMount, const std::string &classLabel,
                                      const std::string &unitsLabel, const QLocale &locale, Say say)
{
    const Say Tr = say;
    const auto fixed = [&](double v, int decimals) { return NumberText(v, decimals, locale); };
    const auto whole = [&](double v) { return WholeNumberText(static_cast<long long>(v), locale); };
    std::vector<std::string> out;
    // In the order of the file's slots, as the meter's first program listed them.
    for (Field f : FieldsBySlot()) {
        const FieldInfo &info = Describe(f);
        if (info.summary == SummaryForm::None || !summarised(info, s.inputClass, panelMount))
            continue;
        const double v = FieldValue(f, s);
        std::string value;
        switch (info.summary) {
        case SummaryForm::None: continue;
        case SummaryForm::ClassLabel: value = classLabel; break;
        case SummaryForm::UnitsLabel: value = unitsLabel; break;
        case SummaryForm::Whole: value = whole(v); break;
        case SummaryForm::Fixed: value = fixed(v, info.decimals); break;
        case SummaryForm::Volts: value = Tr(kSummaryVolts, {fixed(v, info.decimals)}); break;
        case SummaryForm::Milliamps: value = Tr(kSummaryMilliamps, {fixed(v, info.decimals)}); break;
        case SummaryForm::Alarm:
            value = Tr(kSummaryAlarm,
                       {fixed(v, info.decimals), Tr(FieldValue(info.summarySwitch, s) != 0 ? kYes : kNo, {})});
            break;
        case SummaryForm::Degrees: value = Tr(kSummaryDegrees, {whole(v)}); break;
        case SummaryForm::TypeLetter:
            if (const char *letter = CodeName(f, static_cast<int>(v)))
                value = Tr(kSummaryType, {letter});
            else
                continue; // a type without a letter has no line
            break;
        case SummaryForm::Seconds: value = Tr(kSummarySeconds, {whole(v)}); break;
        }
        out.push_back(Tr(kSummaryLine, {Tr(info.names.summary, {}), value}));
    }
    return out;
}

} // namespace editor
