// SPDX-License-Identifier: MIT
#include "SettingsFields.h"

#include "comms/ReplyValues.h"
#include "editor/SettingNames.h"
#include "texts/Numbers.h"
#include "texts/UserTexts.h"

#include <QLocale>

#include <cmath>
#include <cstdint>

namespace device {

using editor::DeviceSettings;
using namespace texts;

namespace {

// A fixed-point number as the meter keeps it, in `locale`.
std::string number(const FieldInfo &info, double value, const QLocale &locale)
{
    // kWholeNumber is a marker, not a count of places, so it must be caught before NumberText. The
    // cast drops any fraction.
    if (info.decimals == editor::kWholeNumber)
        return texts::WholeNumberText(static_cast<long long>(value), locale);
    return texts::NumberText(value, info.decimals, locale);
}

} // namespace

const FieldInfo *FieldByHistoryKey(const std::string &key)
{
    // Keys must match exactly. The result points at the table's own row, so the caller must not
    // free it, and must check for null when the key may be unknown.
    for (const FieldInfo &info : FieldTable())
        if (key == info.historyKey)
            return &info;
    return nullptr;
}

std::vector<Field> ReportedFields(int inputClass, bool panelMount)
{
    std::vector<Field> fields;
    for (const FieldInfo &info : FieldTable())
        if (MeterReports(info.field, inputClass, panelMount))
            fields.push_back(info.field);
    return fields;
}

std::vector<std::pair<Field, Unreported>> UnreportedFields(int inputClass, bool panelMount)
{
    std::vector<std::pair<Field, Unreported>> fields;
    for (const FieldInfo &info : FieldTable())
        if (!MeterReports(info.field, inputClass, panelMount))
            fields.emplace_back(info.field, !panelMount && info.panelMountOnly ? Unreported::StandardMeter
                                                                               : Unreported::OtherClass);
    return fields;
}

std::vector<Field> FieldsSetBy(SetBy setBy, int inputClass, bool panelMount)
{
    std::vector<Field> fields;
    // Narrowing ReportedFields keeps the table's order and never yields a field the meter does not
    // report.
    for (Field f : ReportedFields(inputClass, panelMount))
        if (Describe(f).setBy == setBy)
            fields.push_back(f);
    return fields;
}

std::string FieldText(Field f, double value)
{
    const FieldInfo &info = Describe(f);
    // The two markers are tested first; only a real count of decimals may reach FixedText.
    if (info.decimals == editor::kOnOff)
        return value != 0 ? "on" : "off";
    if (info.decimals == editor::kWholeNumber)
        return std::to_string(static_cast<long long>(value));
    return comms::FixedText(value, info.decimals);
}

QJsonValue FieldJson(Field f, double value)
{
    const int decimals = Describe(f).decimals;
    // The same order of tests as in FieldText, so both treat a field as the same kind of value.
    if (decimals == editor::kOnOff)
        return value != 0;
    if (decimals == editor::kWholeNumber)
        return static_cast<qint64>(value);
    // 12.345f is 12.3450002670288 as a double: rounded, it prints as 12.345.
    const double scale = std::pow(10.0, decimals);
    // With three decimals the scale is 1000: 12.3450002670288 becomes 12345 after rounding and
    // 12.345 after the division.
    return std::round(value * scale) / scale;
}

std::string FieldWordsText(Field f, double value, int inputClass, const editor::SettingNames &names,
                           const QLocale &locale)
{
    const FieldInfo &info = Describe(f);
    // Used only by the cases that look up a name; Number and Seconds format the uncut value.
    const int code = static_cast<int>(value);
    switch (info.words) {
    case FieldWords::Number: return number(info, value, locale);
    case FieldWords::Switch: return texts::Tr(value != 0 ? kOn : kOff);
    case FieldWords::InputClass: return names.className(code);
    case FieldWords::Units: return names.unitsName(inputClass, code);
    case FieldWords::DecimalPlaces: return names.decimalName(code);
    case FieldWords::TcType: return names.tcTypeName(code);
    case FieldWords::Seconds: return texts::Tr(texts::kSummarySeconds, {number(info, value, locale)});
    }
    // The switch has no default, so a compiler can warn about an enumerator without a case; a
    // value outside the enum falls through to a plain number.
    return number(info, value, locale);
}

std::string FieldLabel(Field f)
{
    return texts::Tr({Describe(f).label});
}

} // namespace device
