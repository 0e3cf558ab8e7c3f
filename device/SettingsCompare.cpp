// SPDX-License-Identifier: MIT
#include "SettingsCompare.h"

#include "SettingsFields.h"

#include "texts/UserTexts.h"

namespace device {

// Compares two settings records by the text each value has at the meter's precision. The file's
// class and the kind of meter pick the fields, CompareSettings collects those that differ, and
// DifferenceLine words one of them. NotComparedLines names the fields left out. CompareFields
// walks the write steps instead and keeps equal fields too.
std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        bool panelMount)
{
    return CompareSettings(meter, file, ReportedFields(file.inputClass, panelMount));
}

std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        const std::vector<Field> &fields)
{
    std::vector<Difference> differences;
    for (Field field : fields) {
        const double m = FieldValue(field, meter);
        const double f = FieldValue(field, file);
        // Comparing text hides what lies below the kept precision: 100.0001 and 100.0002 are both
        // "100.000" in a field kept to thousandths.
        if (FieldText(field, m) != FieldText(field, f))
            differences.push_back({field, m, f, meter.inputClass, file.inputClass});
    }
    return differences;
}

std::vector<std::string> NotComparedLines(int fileClass, bool panelMount)
{
    std::string standard, otherClass;
    for (const auto &[field, why] : UnreportedFields(fileClass, panelMount)) {
        // Each field lands in one list only, so at most two lines come out, the standard meter's
        // first.
        std::string &list = why == Unreported::StandardMeter ? standard : otherClass;
        list += (list.empty() ? "" : ", ") + FieldLabel(field);
    }
    std::vector<std::string> lines;
    if (!standard.empty())
        lines.push_back(texts::Tr(texts::kNotComparedStandard, {standard}));
    if (!otherClass.empty())
        lines.push_back(texts::Tr(texts::kNotComparedClass, {otherClass}));
    return lines;
}

std::string DifferenceLine(const Difference &d, const editor::SettingNames &names, const QLocale &locale)
{
    // Each side is worded with its own class, because the same units code can have another name in
    // another class.
    return texts::Tr(texts::kDifference,
                     {FieldLabel(d.field), FieldWordsText(d.field, d.meter, d.meterClass, names, locale),
                      FieldWordsText(d.field, d.file, d.fileClass, names, locale)});
}

std::string NoDifferences()
{
    return texts::Tr(texts::kNoDifferences);
}

std::vector<FieldValues> CompareFields(const editor::DeviceSettings &meter, const editor::DeviceSettings &other,
                                       bool panelMount)
{
    std::vector<FieldValues> fields;
    // The steps follow the class of `other`, not the meter's.
    for (const WriteStep &step : WriteSequence(other.inputClass, panelMount))
        fields.push_back({Describe(step.field).historyKey, FieldText(step.field, FieldValue(step.field, meter)),
                          FieldText(step.field, FieldValue(step.field, other))});
    return fields;
}

} // namespace device
