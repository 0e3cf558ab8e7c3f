// SPDX-License-Identifier: MIT
#include "SettingsFields.h"

#include "comms/CommandSet.h"
#include "texts/CoreReasonTexts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace editor {

using namespace texts;
using namespace comms;

namespace {

using S = DeviceSettings;

// The codes' names by value: the classes as JSON names them, the
// thermocouple types by their letters.
constexpr const char *kClassNames[] = {"thermocouple", "voltage", "current"};
// A letter's position is the code the settings hold, so the order must stay and a new letter goes
// at the end. codes() and CodeName both work from this array: code 2 reads as "T", and a fifth
// letter would widen the range allowed in the file slot to 0 to 4 with no other edit to the row.
constexpr const char *kTcTypeLetters[] = {"K", "J", "T", "R"};
// The input class row takes both its file range and its code names from kClassNames. A class added
// to kClassCount without a name stops the build here, instead of leaving its code outside that
// range and without a name.
static_assert(std::size(kClassNames) == kClassCount);

// A code field's slot holds one of its named codes.
constexpr FileRange codes(std::span<const char *const> names)
{
    // The codes run from 0 without gaps, so the highest is the count less one: the four
    // thermocouple letters give 0 to 3. The cast comes before the subtraction to keep it signed;
    // an empty list would give 0 to -1, a range that holds no value.
    return {0, std::int64_t(names.size()) - 1};
}
// For the units code and the talk interval, of which SetFieldValue keeps only the low 8 bits.
// Without this limit a 256 in a file would be stored as 0.
constexpr FileRange kByte{0, 255};
// For the two alarm switches. A slot is compared after its fraction is dropped, so 1.5 counts as
// 1.
constexpr FileRange kOnOffRange{0, 1};
// For the thermocouple offset, which has no narrower limit in the table. These are also the bounds
// SetFieldValue needs, since it converts a double to a 32-bit integer and the language leaves that
// undefined outside them.
constexpr FileRange kInt32{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};

// The same tag whatever the class.
constexpr std::array<ReplyTag, kClassCount> everyClass(ReplyForm form, const char *tag,
                                                       const char *thousandthsTag = nullptr)
{
    // The position in the array is the class number. The outer braces are the std::array's and the
    // array's within it, the inner ones each tag's. The three entries are written out by hand:
    // with a larger kClassCount the added class would silently get an empty tag, ReplyForm::None.
    // The second tag stays null except for the rows in thousandths, which pass one.
    return {{{form, tag, thousandthsTag}, {form, tag, thousandthsTag}, {form, tag, thousandthsTag}}};
}
// Fills the place of a class whose reply does not give the field: its form is None and both tags
// are null. The voltage range rows have it on either side of their one real tag, so that the tag
// stays at its class's position.
constexpr ReplyTag kNoTag{};

// The same command whatever the class.
constexpr std::array<ClassCommand, kClassCount> every(int command)
{
    // Only `on` is filled and `off` stays 0, which suits a field sent as a value. The alarm
    // switches need a pair of commands and so write out their own entries. As in everyClass, there
    // is one entry for each of three classes.
    return {{{command}, {command}, {command}}};
}
// Both commands are 0 in each class. It is for the rows that the configuration write does not
// send, the thermocouple type and the talk interval, whose setBy names the conversation that does.
constexpr std::array<ClassCommand, kClassCount> none{};

// In the order of the enum: the order a configuration write sends them.
const std::vector<FieldInfo> kFields = {
    {.field = Field::InputClass,
     .key = "inputClass",
     .historyKey = "input class",
     .label = kFieldInputClass.english,
     .names = {{nullptr}, kSummaryInputType, kFieldInputClass},
     .decimals = kWholeNumber,
     .words = FieldWords::InputClass,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::inputClass,
     .slot = 0,
     .fileRange = codes(kClassNames),
     .codeNames = kClassNames,
     .summary = SummaryForm::ClassLabel,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = every(CMD_IP),
     .reply = everyClass(ReplyForm::Unsigned, "IP:")},
    {.field = Field::UnitsCode,
     .key = "unitsCode",
     .historyKey = "units code",
     .label = kFieldUnitsCode.english,
     .names = {{nullptr}, kSummaryUnits, kFieldUnitsCode},
     .decimals = kWholeNumber,
     .words = FieldWords::Units,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::unitsCode,
     .slot = 1,
     .fileRange = kByte,
     .codeNames = {},
     .summary = SummaryForm::UnitsLabel,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = every(CMD_EU),
     .reply = everyClass(ReplyForm::Unsigned, "EU:")},
    {.field = Field::DecimalPoint,
     .key = "decimalPoint",
     .historyKey = "decimal point",
     .label = kFieldDecimalPoint.english,
     .names = {{nullptr}, kSummaryDecimalPoint, kFieldDecimalPoint},
     .decimals = kWholeNumber,
     .words = FieldWords::DecimalPlaces,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::decimalPoint,
     .slot = 2,
     .fileRange = {0, 3},
     .codeNames = {},
     .summary = SummaryForm::Whole,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{CMD_DPT}, {CMD_DPV}, {CMD_DPC}}},
     .reply = everyClass(ReplyForm::Unsigned, "DP:")},
    {.field = Field::AlarmHigh,
     .key = "alarmHigh",
     .historyKey = "alarm high",
     .label = kFieldAlarmHigh.english,
     .names = {kPageAlarmHigh, kSummaryAlarmHigh, kQsfHighAlarm},
     .decimals = 3,
     .words = FieldWords::Number,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::alarmHigh,
     .slot = 7,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Alarm,
     .summarySwitch = Field::AlarmHighOn,
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{CMD_ATH}, {CMD_AVH}, {CMD_ACH}}},
     .reply = everyClass(ReplyForm::Thousandths, "HALI:", "HALD:")},
    {.field = Field::AlarmLow,
     .key = "alarmLow",
     .historyKey = "alarm low",
     .label = kFieldAlarmLow.english,
     .names = {kPageAlarmLow, kSummaryAlarmLow, kQsfLowAlarm},
     .decimals = 3,
     .words = FieldWords::Number,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::alarmLow,
     .slot = 9,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Alarm,
     .summarySwitch = Field::AlarmLowOn,
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{CMD_ATL}, {CMD_AVL}, {CMD_ACL}}},
     .reply = everyClass(ReplyForm::Thousandths, "LALI:", "LALD:")},
    {.field = Field::AlarmLowOn,
     .key = "alarmLowOn",
     .historyKey = "alarm low enabled",
     .label = kFieldAlarmLowOn.english,
     .names = {{nullptr}, {nullptr}, kQsfLowAlarmEnable},
     .decimals = kOnOff,
     .words = FieldWords::Switch,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::alarmLowOn,
     .slot = 10,
     .fileRange = kOnOffRange,
     .codeNames = {},
     .summary = SummaryForm::None,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{CMD_LATE, CMD_LATD}, {CMD_LAVE, CMD_LAVD}, {CMD_LACE, CMD_LACD}}},
     .reply = everyClass(ReplyForm::Unsigned, "LAS:")},
    {.field = Field::AlarmHighOn,
     .key = "alarmHighOn",
     .historyKey = "alarm high enabled",
     .label = kFieldAlarmHighOn.english,
     .names = {{nullptr}, {nullptr}, kQsfHighAlarmEnable},
     .decimals = kOnOff,
     .words = FieldWords::Switch,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::alarmHighOn,
     .slot = 8,
     .fileRange = kOnOffRange,
     .codeNames = {},
     .summary = SummaryForm::None,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{CMD_HATE, CMD_HATD}, {CMD_HAVE, CMD_HAVD}, {CMD_HACE, CMD_HACD}}},
     .reply = everyClass(ReplyForm::Unsigned, "HAS:")},
    {.field = Field::VoltRangeLow,
     .key = "voltRangeLow",
     .historyKey = "voltage range low",
     .label = kFieldVoltRangeLow.english,
     .names = {kPageVoltRangeLow, kSummaryVoltLow, kFieldVoltRangeLow},
     .decimals = 2,
     .words = FieldWords::Number,
     .classes = IN_VOLTAGE,
     .panelMountOnly = false,
     .member = &S::voltRangeLow,
     .slot = 4,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Volts,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{}, {CMD_R1L}, {}}},
     .reply = {{kNoTag, {ReplyForm::Hundredths, "R1L:"}, kNoTag}}},
    {.field = Field::VoltRangeHigh,
     .key = "voltRangeHigh",
     .historyKey = "voltage range high",
     .label = kFieldVoltRangeHigh.english,
     .names = {kPageVoltRangeHigh, kSummaryVoltHigh, kFieldVoltRangeHigh},
     .decimals = 2,
     .words = FieldWords::Number,
     .classes = IN_VOLTAGE,
     .panelMountOnly = false,
     .member = &S::voltRangeHigh,
     .slot = 3,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Volts,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{}, {CMD_R1H}, {}}},
     .reply = {{kNoTag, {ReplyForm::Hundredths, "R1H:"}, kNoTag}}},
    {.field = Field::CurrRangeLow,
     .key = "currRangeLow",
     .historyKey = "current range low",
     .label = kFieldCurrRangeLow.english,
     .names = {kPageCurrRangeLow, kSummaryCurrLow, kFieldCurrRangeLow},
     .decimals = 2,
     .words = FieldWords::Number,
     .classes = IN_CURRENT,
     .panelMountOnly = false,
     .member = &S::currRangeLow,
     .slot = 6,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Milliamps,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{}, {}, {CMD_R2L}}},
     .reply = {{kNoTag, kNoTag, {ReplyForm::Hundredths, "R2L:"}}}},
    {.field = Field::CurrRangeHigh,
     .key = "currRangeHigh",
     .historyKey = "current range high",
     .label = kFieldCurrRangeHigh.english,
     .names = {kPageCurrRangeHigh, kSummaryCurrHigh, kFieldCurrRangeHigh},
     .decimals = 2,
     .words = FieldWords::Number,
     .classes = IN_CURRENT,
     .panelMountOnly = false,
     .member = &S::currRangeHigh,
     .slot = 5,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Milliamps,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{}, {}, {CMD_R2H}}},
     .reply = {{kNoTag, kNoTag, {ReplyForm::Hundredths, "R2H:"}}}},
    {.field = Field::Deadband,
     .key = "deadband",
     .historyKey = "deadband",
     .label = kFieldDeadband.english,
     .names = {kPageDeadband, kSummaryDeadband, kFieldDeadband},
     .decimals = 2,
     .words = FieldWords::Number,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = true,
     .member = &S::deadband,
     .slot = 13,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Fixed,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = every(CMD_AOD),
     .reply = everyClass(ReplyForm::Hundredths, "AOD:")},
    {.field = Field::TcOffset,
     .key = "tcOffset",
     .historyKey = "thermocouple offset",
     .label = kFieldTcOffset.english,
     .names = {kPageTcOffset, kSummaryTcOffset, kFieldTcOffset},
     .decimals = kWholeNumber,
     .words = FieldWords::Number,
     .classes = IN_THERMOCOUPLE,
     .panelMountOnly = true,
     .member = &S::tcOffset,
     .slot = 14,
     .fileRange = kInt32,
     .codeNames = {},
     .summary = SummaryForm::Degrees,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{CMD_TOF}, {}, {}}},
     .reply = {{{ReplyForm::Signed, "TOF:"}, kNoTag, kNoTag}}},
    {.field = Field::ScaleLow,
     .key = "scaleLow",
     .historyKey = "scaling low",
     .label = kFieldScaleLow.english,
     .names = {kPageScaleLow, kSummaryScaleLow, kFieldScaleLow},
     .decimals = 3,
     .words = FieldWords::Number,
     .classes = IN_VOLTAGE | IN_CURRENT,
     .panelMountOnly = false,
     .member = &S::scaleLow,
     .slot = 12,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Fixed,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{}, {CMD_RVL}, {CMD_RCL}}},
     .reply = {{kNoTag, {ReplyForm::Thousandths, "RVLI:", "RVLD:"}, {ReplyForm::Thousandths, "RCLI:", "RCLD:"}}}},
    {.field = Field::ScaleHigh,
     .key = "scaleHigh",
     .historyKey = "scaling high",
     .label = kFieldScaleHigh.english,
     .names = {kPageScaleHigh, kSummaryScaleHigh, kFieldScaleHigh},
     .decimals = 3,
     .words = FieldWords::Number,
     .classes = IN_VOLTAGE | IN_CURRENT,
     .panelMountOnly = false,
     .member = &S::scaleHigh,
     .slot = 11,
     .fileRange = {},
     .codeNames = {},
     .summary = SummaryForm::Fixed,
     .summarySwitch = {},
     .setBy = SetBy::ConfigurationWrite,
     .commands = {{{}, {CMD_RVH}, {CMD_RCH}}},
     .reply = {{kNoTag, {ReplyForm::Thousandths, "RVHI:", "RVHD:"}, {ReplyForm::Thousandths, "RCHI:", "RCHD:"}}}},
    {.field = Field::TcType,
     .key = "tcType",
     .historyKey = "thermocouple type",
     .label = kFieldTcType.english,
     .names = {{nullptr}, kSummaryTcType, kFieldTcType},
     .decimals = kWholeNumber,
     .words = FieldWords::TcType,
     .classes = IN_THERMOCOUPLE,
     .panelMountOnly = true,
     .member = &S::tcType,
     .slot = 15,
     .fileRange = codes(kTcTypeLetters),
     .codeNames = kTcTypeLetters,
     .summary = SummaryForm::TypeLetter,
     .summarySwitch = {},
     .setBy = SetBy::TypeChange,
     .commands = none,
     .reply = {{{ReplyForm::Signed, "TC:"}, kNoTag, kNoTag}}},
    {.field = Field::TalkInterval,
     .key = "talkInterval",
     .historyKey = "talk interval",
     .label = kFieldTalkInterval.english,
     .names = {{nullptr}, kSummaryTalkTime, kFieldTalkInterval},
     .decimals = kWholeNumber,
     .words = FieldWords::Seconds,
     .classes = IN_EVERY_CLASS,
     .panelMountOnly = false,
     .member = &S::talkInterval,
     .slot = 16,
     .fileRange = kByte,
     .codeNames = {},
     .summary = SummaryForm::Seconds,
     .summarySwitch = {},
     .setBy = SetBy::TalkIntervalSet,
     .commands = none,
     .reply = everyClass(ReplyForm::HalfSeconds, "TIS:")},
};

} // namespace

// Hands out the one table by reference; it lives as long as the program, so callers may keep
// pointers to its rows. It is built during static initialisation, whose order between source files
// is not fixed, so another file's static initialiser must not depend on it.
const std::vector<FieldInfo> &FieldTable()
{
    return kFields;
}

const FieldInfo &Describe(Field f)
{
    // The enum value is the row's index, so rows and enum must keep the same order:
    // Field::Deadband is 11 and must be the twelfth row. Two rows swapped would give each field
    // the other's member, slot and commands without any error. at() throws std::out_of_range only
    // for a value beyond the last row.
    return kFields.at(size_t(f));
}

std::vector<Field> AllFields()
{
    // Built anew on each call, so the caller owns the list and may reorder it, as FieldsBySlot
    // does, without touching the table.
    std::vector<Field> all;
    for (const FieldInfo &info : kFields)
        all.push_back(info.field);
    return all;
}

std::vector<Field> FieldsBySlot()
{
    std::vector<Field> fields = AllFields();
    // The slots are all different, 0 to 16, so the result is fully determined although std::sort
    // does not keep equal items in order. It differs from the enum's order: slot 3 puts the high
    // end of the voltage range before the low end in slot 4, and each alarm is followed by its
    // switch. SummaryLines lists its lines in this order.
    std::sort(fields.begin(), fields.end(), [](Field a, Field b) { return Describe(a).slot < Describe(b).slot; });
    return fields;
}

bool MeterReports(Field f, int inputClass, bool panelMount)
{
    // Two conditions must both hold: the class carries the field, and the kind of meter has it.
    // ArrayToSettings relies on this to leave panel-mount members untouched where they do not
    // apply.
    const FieldInfo &info = Describe(f);
    // The bounds are tested before the shift, because shifting a 32-bit value by a negative count
    // or by 32 or more is undefined. Class 1 tests mask 2. A number within the bounds that is no
    // class, such as 7, finds its bit clear in every row, so an unknown class reports nothing.
    const bool ofClass = inputClass >= 0 && inputClass < 32 && (info.classes & (1u << inputClass)) != 0;
    // A panel-mount meter passes for any field of the class. A standard one loses the rows marked
    // panelMountOnly: the deadband and the thermocouple offset and type.
    return ofClass && (panelMount || !info.panelMountOnly);
}

double FieldValue(Field f, const DeviceSettings &s)
{
    // The row's variant holds a pointer to a member of one of three types, and visit calls the
    // lambda with the one it holds. Each case must return the same type, hence the double, which
    // holds every 32-bit integer, 8-bit code and float exactly.
    return std::visit([&s](auto member) { return double(s.*member); }, Describe(f).member);
}

// An integer field needs a finite value whose whole part fits 32 bits; nothing here checks it, so
// the caller must do so first. A float field takes the value rounded to the nearest float.
void SetFieldValue(Field f, double value, DeviceSettings &s)
{
    // The member's own type decides the conversion. s.*member is an lvalue, so decltype gives a
    // reference type, which must be stripped before T can be tested or used in a cast.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(s.*member)>;
            // The integer branch goes through 32 bits first, since converting a double straight to
            // an 8-bit type is undefined when the value does not fit. So 2.9 is stored as 2 and
            // -3.7 as -3, while 261 in an 8-bit field becomes 5.
            if constexpr (std::is_floating_point_v<T>)
                s.*member = T(value);
            else
                s.*member = T(std::int32_t(value)); // an 8-bit code keeps its low 8 bits
        },
        Describe(f).member);
}

// The pointer returned is to a string literal in this file's tables, so it stays valid and the
// caller must not free it.
const char *CodeName(Field f, int value)
{
    const auto names = Describe(f).codeNames;
    // A row without code names has an empty span, so any value gives null there. For the
    // thermocouple type, 3 gives "R" and 4 gives null. Callers must test for null, as SummaryLines
    // does when it leaves out the line.
    return value >= 0 && size_t(value) < names.size() ? names[size_t(value)] : nullptr;
}

} // namespace editor
