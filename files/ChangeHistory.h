// The history of changes: one record for every configuration write,
// talk-interval set, factory reset and calibration, appended to a file in
// the user's data folder (one JSON object a line).  The window and the
// command line write the same records; several meters may record at once.
#pragma once

#include "device/SettingsCompare.h"

#include <string>
#include <string_view>
#include <vector>

namespace files {

struct ChangeRecord {
    std::string time;              // local time to the millisecond, ISO 8601; filled in when empty
    std::string operation;         // kConfigurationWrite and the like
    std::string port;              // the device
    std::string meter;             // "QX-2700 (Panel Mount)"
    std::string version;           // "6.50"
    std::vector<std::string> sent; // the commands, as on the wire
    std::string outcome;           // what the user was told at the end
    // For a write: each field before (empty when not known) and after.
    std::vector<device::FieldValues> values;
};

constexpr const char *kConfigurationWrite = "configuration write";
constexpr const char *kTalkIntervalSet = "talk interval set";
constexpr const char *kFactoryReset = "factory reset";
constexpr const char *kCalibration = "calibration";

// A record of an operation on a meter that answered with `version`
// (0: no meter detected).
ChangeRecord RecordFor(const char *operation, const std::string &port, float version, std::vector<std::string> sent,
                       std::string outcome, std::vector<device::FieldValues> values = {});

// Before (nullptr: not known) and after of the fields a write sent.  The
// fields come in the order of their commands, so a write that stopped early
// lists only the fields it got to.
std::vector<device::FieldValues> WrittenValues(const editor::DeviceSettings *before,
                                               const editor::DeviceSettings &after, bool panelMount,
                                               size_t commandsSent);

// Appends the record to `path` (default: the history file in the user's
// data folder) with one write of a whole line, synced before it returns;
// false (and why) when it cannot.  The file must be a plain one: anything
// else is refused at once, never waited on.
bool AppendChangeRecord(ChangeRecord record, const std::string &path = {}, std::string *why = nullptr);
// The last `count` records of the file, oldest first, read from its end;
// lines that are not records, and records too long for the report, are
// passed over.  Nothing (and why) when the file cannot be read or is not a
// plain file; nothing and no why when there is no history yet.
std::vector<ChangeRecord> LastChangeRecords(int count, const std::string &path = {}, std::string *why = nullptr);

std::string HistoryPath();

// A record as its line in the file (with the line end), and the last
// `count` records of a file's text, oldest first, as the file is read.
std::string EncodeChangeRecord(const ChangeRecord &record);
std::vector<ChangeRecord> DecodeChangeRecords(std::string_view text, int count);

} // namespace files
