// SPDX-License-Identifier: MIT
// The field table (editor/SettingsFields.h) as the meter's side reads it:
// which fields a status reply carries, and each value as the meter keeps
// it, as JSON and in words.  The window and the command line name, show,
// compare and store the settings alike through these.
#pragma once

#include "editor/SettingsFields.h"

#include <QJsonValue>

#include <string>
#include <utility>
#include <vector>

class QLocale;

namespace editor {
struct SettingNames;
}

namespace device {

using editor::Describe;
using editor::Field;
using editor::FieldInfo;
using editor::FieldTable;
using editor::FieldValue;
using editor::FieldWords;
using editor::MeterReports;
using editor::SetBy;
using editor::SetFieldValue;

// Why a status reply leaves a field out.
enum class Unreported {
    StandardMeter, // only a panel-mount meter has it
    OtherClass,    // the meter reports it only for another input class
};

// The row whose history key is `key` (as the history stores it), or null.
const FieldInfo *FieldByHistoryKey(const std::string &key);

// The fields the meter reports, in the table's order: what a comparison compares.
std::vector<Field> ReportedFields(int inputClass, bool panelMount);
// The others, each with why, in the table's order.
std::vector<std::pair<Field, Unreported>> UnreportedFields(int inputClass, bool panelMount);
// The reported fields that `setBy` sets.
std::vector<Field> FieldsSetBy(SetBy setBy, int inputClass, bool panelMount);

// Every field, in the order of the enum.
using editor::AllFields;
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
