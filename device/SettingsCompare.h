// SPDX-License-Identifier: MIT
// Two sets of the meter's settings side by side, field by field, over the
// fields the meter reports for the second set's class and its kind: every
// value of a configuration file the meter can be held against.  The
// window's "Compare with meter..." and the command line's diff, audit and
// write read-back all compare here.
#pragma once

#include "WriteSequence.h"

#include "editor/DeviceSettings.h"

#include <QLocale>

#include <string>
#include <vector>

namespace editor {
struct SettingNames;
}

namespace device {

struct Difference {
    Field field;
    double meter;
    double file;
    int meterClass = 0; // the class each side's units code belongs to
    int fileClass = 0;
};

// Values are compared as the meter keeps them (FieldText).
std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        bool panelMount);
// The same over `fields` alone.
std::vector<Difference> CompareSettings(const editor::DeviceSettings &meter, const editor::DeviceSettings &file,
                                        const std::vector<Field> &fields);

// The values of a file of `fileClass` that a meter of this kind cannot be
// held against, with why: "not compared: deadband, thermocouple offset,
// thermocouple type (a standard meter has none)".  None when all are.
std::vector<std::string> NotComparedLines(int fileClass, bool panelMount);

// "alarm high: meter 100.000, file 150.500", "units code: meter °C, file °F":
// codes named as the page names them, numbers in `locale`.
std::string DifferenceLine(const Difference &d, const editor::SettingNames &names,
                           const QLocale &locale = QLocale::c());
// What a comparison without differences says.
std::string NoDifferences();

// One field as both sides hold it, as the meter keeps it (codes as
// numbers): what the change history stores.
struct FieldValues {
    std::string field; // the history key, "alarm high"
    std::string meter; // "100.000"
    std::string other; // the file's value, or the one about to be sent
    bool differs() const { return meter != other; }
};

// Every field of the write, in the order the write sends them.
std::vector<FieldValues> CompareFields(const editor::DeviceSettings &meter, const editor::DeviceSettings &other,
                                       bool panelMount);

} // namespace device
