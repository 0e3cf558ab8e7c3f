// The settings a configuration write sends, as people and scripts see them:
// a label for people, a key for scripts (the same in every JSON object),
// and the precision the meter keeps.  The window and the command line name
// and show them alike.
#pragma once

#include "WriteSequence.h"
#include "editor/DeviceSettings.h"

#include <QJsonValue>

#include <string>
#include <vector>

namespace device {

struct FieldInfo {
    const char *label; // "alarm high"
    const char *key;   // "alarmHigh"
    int decimals;      // -1: an integer; -2: an on/off switch
};

FieldInfo Describe(Field f);
double FieldValue(Field f, const editor::DeviceSettings &s);
// Puts `value` where FieldValue finds it (integer fields truncated).
void SetFieldValue(Field f, double value, editor::DeviceSettings &s);
// Every field, in the order of the enum.
std::vector<Field> AllFields();
// As the meter keeps it: set points and scaling to thousandths, ranges and
// the deadband to hundredths, the rest whole.
std::string FieldText(Field f, double value);
// The same value for JSON: a number at that precision, a switch as a boolean.
QJsonValue FieldJson(Field f, double value);

} // namespace device
