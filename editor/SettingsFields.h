// SPDX-License-Identifier: MIT
// Every setting the program holds, one row each, and the one place a
// setting is described: its key for scripts and for the history, the names
// people read (the label, the page's, the summary's, the file's), the
// precision the meter keeps, how its code reads in words, the classes and
// the kind of meter that carry it (and so report it in their status), its
// member of the settings record, its slot in a .qsf file and the values the
// file may hold there, how the summary shows it, the conversation and the
// command of each class that set it, and its tag in each class's status
// reply.  The window, the command line,
// the file codec and the write sequence all read it; a new setting is a new
// Field and its row.
#pragma once

#include "DeviceSettings.h"

#include "texts/UserTexts.h"

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace editor {

// A setting of the table, in the order of its rows; the order is the
// configuration write's.
enum class Field {
    InputClass,
    UnitsCode,
    DecimalPoint,
    AlarmHigh,
    AlarmLow,
    AlarmLowOn,
    AlarmHighOn,
    VoltRangeLow,
    VoltRangeHigh,
    CurrRangeLow,
    CurrRangeHigh,
    Deadband,
    TcOffset,
    ScaleLow,
    ScaleHigh,
    TcType,       // the type change's command
    TalkInterval, // the talk-interval set's command
};

// How a field's value reads for people.
enum class FieldWords {
    Number,        // as the meter keeps it
    Switch,        // on or off
    InputClass,    // the class ring's label
    Units,         // the units tree's label for the code, in the class's tree
    DecimalPlaces, // the decimal ring's label ("x.xx")
    TcType,        // the type ring's label ("K")
    Seconds,       // a number of seconds ("5 seconds")
};

// The conversation that sets a field, in the order a full write runs them:
// the type change first (as a technician picks the type before writing the
// rest), then the configuration write, the talk interval last.
enum class SetBy {
    TypeChange,         // "IP0K" ... on its own, as the type ring sends it
    ConfigurationWrite, // a step of the write sequence
    TalkIntervalSet,    // "TIS" on its own, as the talk-interval button sends it
};

// How the settings summary shows a field on its line.
enum class SummaryForm {
    None,       // no line of its own: an alarm's switch is on its alarm's line
    ClassLabel, // the class as the window names it
    UnitsLabel, // the units as the window names them
    Whole,      // a whole number
    Fixed,      // at the field's precision
    Volts,      // "10.00v"
    Milliamps,  // "20.00mA"
    Alarm,      // "150.500 - Enabled: yes", with the row's switch
    Degrees,    // "-3 degrees"
    TypeLetter, // "K type": a code without a letter has no line
    Seconds,    // "5 seconds"
};

// How the meter's status reply ("CK") gives a field after its tag.
enum class ReplyForm {
    None,        // not in this class's reply
    Unsigned,    // a whole number read unsigned ("EU:14")
    Signed,      // a whole number with its sign ("TOF:-3")
    Thousandths, // a signed whole part and signed thousandths under a second tag ("HALI:-5 HALD:250")
    Hundredths,  // a signed number of hundredths ("R1H:1000" is 10.00)
    HalfSeconds, // a signed number of half seconds, its low 8 bits kept ("TIS:20" is 10 s)
};

struct ReplyTag {
    ReplyForm form = ReplyForm::None;
    const char *tag = nullptr;
    const char *thousandthsTag = nullptr; // ReplyForm::Thousandths
};

// Bits of the input classes that carry a field.
enum ClassBits : unsigned {
    IN_THERMOCOUPLE = 1u << CLASS_THERMOCOUPLE,
    IN_VOLTAGE = 1u << CLASS_VOLTAGE,
    IN_CURRENT = 1u << CLASS_CURRENT,
    IN_EVERY_CLASS = IN_THERMOCOUPLE | IN_VOLTAGE | IN_CURRENT,
};

using FieldMember =
    std::variant<std::int32_t DeviceSettings::*, std::uint8_t DeviceSettings::*, float DeviceSettings::*>;

// Where people read of a field beside its label.  All are English sources,
// translated where shown; the texts of the page, the summary and the file's
// reasons are the program's own (the summary's "Alalrm" included) and stay so.
struct FieldNames {
    texts::UserText page;    // "Alarm Low": what a message of the Input page calls it; empty for none
    texts::UserText summary; // "Alalrm Low": the summary's line; empty for none
    texts::UserText file;    // "low alarm": what a refused .qsf file calls its slot
};

// The command a configuration write sends for a field in one class: with
// the field's value, or (an alarm switch) `on` or `off` as it is 1 or 0.
// 0: the class has no command for it.
struct ClassCommand {
    int on = 0;
    int off = 0;
};

// The values a .qsf slot of a whole-number field may hold, after its
// fraction is dropped.  Other fields need only be finite.
struct FileRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
};

struct FieldInfo {
    Field field;
    const char *key; // "alarmHigh": JSON, the fleet's manifest columns
    // "alarm high": how the history names the field.  Written into every
    // history file, so it never changes, whatever the label becomes.
    const char *historyKey;
    const char *label; // "alarm low", English, translated where shown: comparisons, questions, reports
    FieldNames names;
    int decimals; // kWholeNumber, kOnOff, or the places the meter keeps
    FieldWords words;
    unsigned classes;    // ClassBits
    bool panelMountOnly; // only a panel-mount meter has it
    FieldMember member;
    int slot; // in the .qsf file's array
    FileRange fileRange;
    // The names of the field's codes by value ("K", "J" ...), where it has
    // them; a .qsf file may hold no other code.
    std::span<const char *const> codeNames;
    SummaryForm summary;
    Field summarySwitch; // SummaryForm::Alarm: the switch shown with it
    SetBy setBy;
    // SetBy::ConfigurationWrite: the command of each class that carries it.
    std::array<ClassCommand, kClassCount> commands;
    // Where each class's status reply gives it: a tag wherever the meter
    // reports the field (MeterReports), none elsewhere.
    std::array<ReplyTag, kClassCount> reply;
};

inline constexpr int kWholeNumber = -1;
inline constexpr int kOnOff = -2;

// The row of `f`.
const FieldInfo &Describe(Field f);
// Every row, in the order of the enum.
const std::vector<FieldInfo> &FieldTable();
// Every field, in the order of the enum.
std::vector<Field> AllFields();
// Every field, in the order of its .qsf slot.
std::vector<Field> FieldsBySlot();

// Whether a meter of this kind reports the field in its status while set
// to `inputClass` (and so carries it).
bool MeterReports(Field f, int inputClass, bool panelMount);

double FieldValue(Field f, const DeviceSettings &s);
// Puts `value` where FieldValue finds it (integer fields truncated, the
// units code and the talk interval to their low 8 bits).
void SetFieldValue(Field f, double value, DeviceSettings &s);

// The name of code `value` of a field that names its codes, or null.
const char *CodeName(Field f, int value);

} // namespace editor
