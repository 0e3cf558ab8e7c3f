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

using S = DeviceSettings;
constexpr int kInteger = -1;
constexpr int kSwitch = -2;

// In the order of the enum.
const std::vector<FieldInfo> kFields = {
    {Field::InputClass, kFieldInputClass.english, "inputClass", kInteger, FieldWords::InputClass, IN_EVERY_CLASS, false,
     &S::inputClass},
    {Field::UnitsCode, kFieldUnitsCode.english, "unitsCode", kInteger, FieldWords::Units, IN_EVERY_CLASS, false,
     &S::unitsCode},
    {Field::DecimalPoint, kFieldDecimalPoint.english, "decimalPoint", kInteger, FieldWords::DecimalPlaces,
     IN_EVERY_CLASS, false, &S::decimalPoint},
    {Field::AlarmHigh, kFieldAlarmHigh.english, "alarmHigh", 3, FieldWords::Number, IN_EVERY_CLASS, false,
     &S::alarmHigh},
    {Field::AlarmLow, kFieldAlarmLow.english, "alarmLow", 3, FieldWords::Number, IN_EVERY_CLASS, false, &S::alarmLow},
    {Field::AlarmLowOn, kFieldAlarmLowOn.english, "alarmLowOn", kSwitch, FieldWords::Switch, IN_EVERY_CLASS, false,
     &S::alarmLowOn},
    {Field::AlarmHighOn, kFieldAlarmHighOn.english, "alarmHighOn", kSwitch, FieldWords::Switch, IN_EVERY_CLASS, false,
     &S::alarmHighOn},
    {Field::VoltRangeLow, kFieldVoltRangeLow.english, "voltRangeLow", 2, FieldWords::Number, IN_VOLTAGE, false,
     &S::voltRangeLow},
    {Field::VoltRangeHigh, kFieldVoltRangeHigh.english, "voltRangeHigh", 2, FieldWords::Number, IN_VOLTAGE, false,
     &S::voltRangeHigh},
    {Field::CurrRangeLow, kFieldCurrRangeLow.english, "currRangeLow", 2, FieldWords::Number, IN_CURRENT, false,
     &S::currRangeLow},
    {Field::CurrRangeHigh, kFieldCurrRangeHigh.english, "currRangeHigh", 2, FieldWords::Number, IN_CURRENT, false,
     &S::currRangeHigh},
    {Field::Deadband, kFieldDeadband.english, "deadband", 2, FieldWords::Number, IN_EVERY_CLASS, true, &S::deadband},
    {Field::TcOffset, kFieldTcOffset.english, "tcOffset", kInteger, FieldWords::Number, IN_THERMOCOUPLE, true,
     &S::tcOffset},
    {Field::ScaleLow, kFieldScaleLow.english, "scaleLow", 3, FieldWords::Number, IN_VOLTAGE | IN_CURRENT, false,
     &S::scaleLow},
    {Field::ScaleHigh, kFieldScaleHigh.english, "scaleHigh", 3, FieldWords::Number, IN_VOLTAGE | IN_CURRENT, false,
     &S::scaleHigh},
    {Field::TcType, kFieldTcType.english, "tcType", kInteger, FieldWords::TcType, IN_THERMOCOUPLE, true, &S::tcType,
     SetBy::TypeChange},
    {Field::TalkInterval, kFieldTalkInterval.english, "talkInterval", kInteger, FieldWords::Seconds, IN_EVERY_CLASS,
     false, &S::talkInterval, SetBy::TalkIntervalSet},
};

// A fixed-point number as the meter keeps it, in `locale`.
std::string number(const FieldInfo &info, double value, const QLocale &locale)
{
    if (info.decimals == kInteger)
        return texts::WholeNumberText(static_cast<long long>(value), locale);
    return texts::NumberText(value, info.decimals, locale);
}

} // namespace

const std::vector<FieldInfo> &FieldTable()
{
    return kFields;
}

const FieldInfo &Describe(Field f)
{
    return kFields.at(size_t(f));
}

const FieldInfo *FieldByLabel(const std::string &label)
{
    for (const FieldInfo &info : kFields)
        if (label == info.label)
            return &info;
    return nullptr;
}

bool MeterReports(Field f, int inputClass, bool panelMount)
{
    const FieldInfo &info = Describe(f);
    const bool ofClass = inputClass >= 0 && inputClass < 32 && (info.classes & (1u << inputClass)) != 0;
    return ofClass && (panelMount || !info.panelMountOnly);
}

std::vector<Field> ReportedFields(int inputClass, bool panelMount)
{
    std::vector<Field> fields;
    for (const FieldInfo &info : kFields)
        if (MeterReports(info.field, inputClass, panelMount))
            fields.push_back(info.field);
    return fields;
}

std::vector<std::pair<Field, Unreported>> UnreportedFields(int inputClass, bool panelMount)
{
    std::vector<std::pair<Field, Unreported>> fields;
    for (const FieldInfo &info : kFields)
        if (!MeterReports(info.field, inputClass, panelMount))
            fields.emplace_back(info.field, !panelMount && info.panelMountOnly ? Unreported::StandardMeter
                                                                               : Unreported::OtherClass);
    return fields;
}

std::vector<Field> FieldsSetBy(SetBy setBy, int inputClass, bool panelMount)
{
    std::vector<Field> fields;
    for (Field f : ReportedFields(inputClass, panelMount))
        if (Describe(f).setBy == setBy)
            fields.push_back(f);
    return fields;
}

double FieldValue(Field f, const DeviceSettings &s)
{
    return std::visit([&s](auto member) { return double(s.*member); }, Describe(f).member);
}

void SetFieldValue(Field f, double value, DeviceSettings &s)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(s.*member)>;
            if constexpr (std::is_floating_point_v<T>)
                s.*member = T(value);
            else
                s.*member = T(std::int32_t(value)); // an 8-bit code keeps its low 8 bits
        },
        Describe(f).member);
}

std::vector<Field> AllFields()
{
    std::vector<Field> all;
    for (const FieldInfo &info : kFields)
        all.push_back(info.field);
    return all;
}

std::string FieldText(Field f, double value)
{
    const FieldInfo &info = Describe(f);
    if (info.decimals == kSwitch)
        return value != 0 ? "on" : "off";
    if (info.decimals == kInteger)
        return std::to_string(static_cast<long long>(value));
    return comms::FixedText(value, info.decimals);
}

QJsonValue FieldJson(Field f, double value)
{
    const int decimals = Describe(f).decimals;
    if (decimals == kSwitch)
        return value != 0;
    if (decimals == kInteger)
        return static_cast<qint64>(value);
    // 12.345f is 12.3450002670288 as a double: rounded, it prints as 12.345.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string FieldWordsText(Field f, double value, int inputClass, const editor::SettingNames &names,
                           const QLocale &locale)
{
    const FieldInfo &info = Describe(f);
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
    return number(info, value, locale);
}

std::string FieldLabel(Field f)
{
    return texts::Tr({Describe(f).label});
}

} // namespace device
