#include "SettingsCompare.h"

#include "SettingsFields.h"

#include "texts/UserTexts.h"

namespace device {

std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        bool panelMount)
{
    std::vector<Difference> differences;
    for (const WriteStep &step : WriteSequence(file.inputClass, panelMount)) {
        const double m = FieldValue(step.field, meter);
        const double f = FieldValue(step.field, file);
        if (FieldText(step.field, m) != FieldText(step.field, f))
            differences.push_back({step.field, m, f, meter.inputClass, file.inputClass});
    }
    return differences;
}

std::string DifferenceLine(const Difference &d, const editor::SettingNames &names, const QLocale &locale)
{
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
    for (const WriteStep &step : WriteSequence(other.inputClass, panelMount))
        fields.push_back({Describe(step.field).label, FieldText(step.field, FieldValue(step.field, meter)),
                          FieldText(step.field, FieldValue(step.field, other))});
    return fields;
}

} // namespace device
