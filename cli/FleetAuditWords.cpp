// A drift in words, as the write preview and diff name the same values.
#include "FleetAuditSheet.h"

#include "texts/CommandLineTexts.h"
#include "texts/Numbers.h"

namespace cli {

namespace {

std::string words(const Drift &d, double value, int inputClass, const editor::SettingNames &names,
                  const QLocale &locale)
{
    if (!d.setting) // the talk interval: whole seconds
        return texts::WholeNumberText(static_cast<long long>(value), locale);
    return device::FieldWordsText(*d.setting, value, inputClass, names, locale);
}

} // namespace

std::string DriftLabel(const Drift &d)
{
    return d.setting ? device::FieldLabel(*d.setting) : texts::Tr(texts::kFieldTalkInterval);
}

std::string ExpectedWords(const Drift &d, const editor::SettingNames &names, const QLocale &locale)
{
    return words(d, d.expectedValue, d.expectedClass, names, locale);
}

std::string ActualWords(const Drift &d, const editor::SettingNames &names, const QLocale &locale)
{
    return words(d, d.actualValue, d.actualClass, names, locale);
}

} // namespace cli
