// The settings a configuration write sends, one row each: a label for
// people, a key for scripts (the same in every JSON object), the precision
// the meter keeps, how its code reads in words, the classes and the kind of
// meter that carry it, and where the settings record holds it.  The window
// and the command line name, show and store them alike.  A new setting is a
// new Field, a row in the table and its steps in the write sequence.
#pragma once

#include "WriteSequence.h"
#include "editor/DeviceSettings.h"

#include <QJsonValue>

#include <cstdint>
#include <string>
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
};

// The row of `f`.
const FieldInfo &Describe(Field f);
// Every row, in the order of the enum.
const std::vector<FieldInfo> &FieldTable();
// The row whose label is `label` (as the history stores it), or null.
const FieldInfo *FieldByLabel(const std::string &label);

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
