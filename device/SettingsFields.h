// SPDX-License-Identifier: MIT
// Every setting a configuration file holds, one row each: a label for
// people, a key for scripts (the same in every JSON object), the precision
// the meter keeps, how its code reads in words, the classes and the kind of
// meter that carry it (and so report it in their status), where the settings
// record holds it, and which conversation sets it.  The window and the
// command line name, show, compare and store them alike.  A new setting is a
// new Field, a row in the table and its steps in the write sequence.
#pragma once

#include "WriteSequence.h"
#include "editor/DeviceSettings.h"

#include <QJsonValue>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class QLocale;

namespace editor {
struct SettingNames;
}

namespace device {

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

// Why a status reply leaves a field out.
enum class Unreported {
    StandardMeter, // only a panel-mount meter has it
    OtherClass,    // the meter reports it only for another input class
};

// Bits of the input classes that carry a field.
enum ClassBits : unsigned {
    IN_THERMOCOUPLE = 1u << editor::CLASS_THERMOCOUPLE,
    IN_VOLTAGE = 1u << editor::CLASS_VOLTAGE,
    IN_CURRENT = 1u << editor::CLASS_CURRENT,
    IN_EVERY_CLASS = IN_THERMOCOUPLE | IN_VOLTAGE | IN_CURRENT,
};

using FieldMember = std::variant<std::int32_t editor::DeviceSettings::*, std::uint8_t editor::DeviceSettings::*,
                                 float editor::DeviceSettings::*>;

struct FieldInfo {
    Field field;
    const char *label; // "alarm high", English: translated where shown
    const char *key;   // "alarmHigh"
    int decimals;      // -1: an integer; -2: an on/off switch
    FieldWords words;
    unsigned classes;    // ClassBits
    bool panelMountOnly; // only a panel-mount meter has it
    FieldMember member;
    SetBy setBy = SetBy::ConfigurationWrite;
};

// The row of `f`.
const FieldInfo &Describe(Field f);
// Every row, in the order of the enum.
const std::vector<FieldInfo> &FieldTable();
// The row whose label is `label` (as the history stores it), or null.
const FieldInfo *FieldByLabel(const std::string &label);

// Whether a meter of this kind reports the field in its status while set
// to `inputClass`.
bool MeterReports(Field f, int inputClass, bool panelMount);
// The fields it reports, in the table's order: what a comparison compares.
std::vector<Field> ReportedFields(int inputClass, bool panelMount);
// The others, each with why, in the table's order.
std::vector<std::pair<Field, Unreported>> UnreportedFields(int inputClass, bool panelMount);
// The reported fields that `setBy` sets.
std::vector<Field> FieldsSetBy(SetBy setBy, int inputClass, bool panelMount);

double FieldValue(Field f, const editor::DeviceSettings &s);
// Puts `value` where FieldValue finds it (integer fields truncated, the
// units code to its low 8 bits).
void SetFieldValue(Field f, double value, editor::DeviceSettings &s);
// Every field, in the order of the enum.
std::vector<Field> AllFields();
// As the meter keeps it: set points and scaling to thousandths, ranges and
// the deadband to hundredths, the rest whole; codes as numbers.
std::string FieldText(Field f, double value);
// The same value for JSON: a number at that precision, a switch as a boolean.
QJsonValue FieldJson(Field f, double value);
// The value as people read it: codes named as the page names them (the
// units in the tree of `inputClass`), numbers in `locale`.
std::string FieldWordsText(Field f, double value, int inputClass, const editor::SettingNames &names,
                           const QLocale &locale);
// The row's label as people read it, translated.
std::string FieldLabel(Field f);

} // namespace device
