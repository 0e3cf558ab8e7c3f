// SPDX-License-Identifier: MIT
// A drift in words, as the write preview and diff name the same values.
#include "FleetAuditSheet.h"

namespace cli {

namespace {

std::string words(const Drift &d, double value, int inputClass, const editor::SettingNames &names,
                  const QLocale &locale)
{
    return device::FieldWordsText(d.setting, value, inputClass, names, locale);
}

} // namespace

std::string DriftLabel(const Drift &d)
{
    return device::FieldLabel(d.setting);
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
