// What a fleet audit found, meter by meter, and the forms it is given in:
// a text table, a CSV file and a PDF a plant can file.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct Drift {
    std::string field;    // the JSON key, as the manifest names it
    std::string expected; // as the meter keeps it: "150.500", "on"
    std::string actual;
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
};

// "3 meters: 1 as the manifest says, 1 drifted (2 fields), 1 not read"
std::string AuditSummary(const AuditSheet &sheet);
// The text table, a line each, the summary last.
std::vector<std::string> AuditTable(const AuditSheet &sheet);
// tag,field,expected,actual: a row per drifted field, and per meter not
// read (no field, "not read: " and why as actual).  False with why.
bool WriteAuditCsv(const std::string &path, const AuditSheet &sheet, std::string *why);
bool WriteAuditPdf(const std::string &path, const AuditSheet &sheet, std::string *why);

} // namespace cli
