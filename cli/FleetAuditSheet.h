// SPDX-License-Identifier: MIT
// What a fleet audit found, meter by meter, and the forms it is given in:
// a text table, a CSV file and a PDF a plant can file.
#pragma once

#include "device/SettingsFields.h"
#include "editor/SettingNames.h"

#include <QLocale>

#include <string>
#include <vector>

namespace cli {

struct Drift {
    std::string field;    // the JSON key, as the manifest names it
    std::string expected; // as the meter keeps it: "150.500", "on", a code as its number
    std::string actual;
    // The values themselves, for the words people read.
    device::Field setting{}; // the field `field` names
    double expectedValue = 0;
    double actualValue = 0;
    int expectedClass = 0; // the input class each side's units code belongs to
    int actualClass = 0;
};

struct AuditedMeter {
    std::string tag;
    std::string port;
    std::string meter; // "QX-2700 (Panel Mount) version 6.50"; empty when not read
    int status = 0;    // as the meter's report gives it
    std::string error; // why it was not read
    std::vector<Drift> drifts;
};

struct AuditSheet {
    std::string manifest;
    std::string time;                 // when the audit ended
    std::vector<AuditedMeter> meters; // in the manifest's order
    editor::SettingNames names;       // the page's names of the codes
};

// The field's name as people read it: "alarm high".
std::string DriftLabel(const Drift &d);
// A side's value as people read it: codes named as the page names them,
// on and off in words, numbers in `locale`.
std::string ExpectedWords(const Drift &d, const editor::SettingNames &names, const QLocale &locale);
std::string ActualWords(const Drift &d, const editor::SettingNames &names, const QLocale &locale);

// "3 meters: 1 as the manifest says, 1 drifted (2 fields), 1 not read"
std::string AuditSummary(const AuditSheet &sheet);
// The text table, a line each, the summary last.
std::vector<std::string> AuditTable(const AuditSheet &sheet);
// tag,field,expected,actual as the manifest writes them, then fieldName,
// expectedName,actualName in words: a row per drifted field, and per meter
// not read (no field, "not read: " and why as actual).  False with why.
bool WriteAuditCsv(const std::string &path, const AuditSheet &sheet, std::string *why);
// For people: names and words, numbers in the screen's locale.
bool WriteAuditPdf(const std::string &path, const AuditSheet &sheet, std::string *why);

} // namespace cli
