// The settings a write sends, as the command line names and shows them:
// a label for people, a key for scripts (the same in every JSON object),
// and the precision the meter keeps.
#pragma once

#include "device/WriteSequence.h"
#include "editor/DeviceSettings.h"

#include <QJsonValue>

#include <string>

namespace cli {

struct FieldInfo {
    const char *label;  // "alarm high"
    const char *key;    // "alarmHigh"
    int decimals;       // -1: an integer; -2: an on/off switch
};

FieldInfo Describe(device::Field f);
double FieldValue(device::Field f, const editor::DeviceSettings &s);
// As the meter keeps it: set points and scaling to thousandths, ranges and
// the deadband to hundredths, the rest whole.
std::string FieldText(device::Field f, double value);
// The same value for JSON: a number at that precision, a switch as a boolean.
QJsonValue FieldJson(device::Field f, double value);

} // namespace cli
