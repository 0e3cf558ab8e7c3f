// SPDX-License-Identifier: MIT
// The history of changes: records of every configuration write,
// talk-interval set, input type change, factory reset and calibration,
// appended to a file in the user's data folder (one JSON object a line,
// chained and signed: HistoryChain.h, HistorySignature.h).  The window and
// the command line write the same records; several meters may record at
// once.
//
// Intent before action: before the first command that changes a meter, a
// started record (stage "started": what is about to be sent) is appended
// and synced; the outcome record (stage "finished", the same operationId)
// follows.  A started record without its outcome is an operation that
// ended without a result (the program was killed, the power failed).
// Records from before this carry no stage: each is a whole operation.
#pragma once

#include "device/SettingsCompare.h"

#include <optional>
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
    std::string stage;               // kStarted, kFinished, or empty: a whole operation
    std::string operationId;         // shared by a started record and its outcome
    std::vector<std::string> toSend; // a started record: the commands about to be sent
};

constexpr const char *kStarted = "started";
constexpr const char *kFinished = "finished";

constexpr const char *kConfigurationWrite = "configuration write";
constexpr const char *kTalkIntervalSet = "talk interval set";
constexpr const char *kFactoryReset = "factory reset";
constexpr const char *kCalibration = "calibration";
constexpr const char *kInputTypeChange = "input type change";

// A record of an operation on a meter that answered with `version`
// (0: no meter detected).
ChangeRecord RecordFor(const char *operation, const std::string &port, float version, std::vector<std::string> sent,
                       std::string outcome, std::vector<device::FieldValues> values = {});

// A command as the history keeps it: as on the wire, without its
// carriage return.
std::string CommandText(int command, float argument);
// The commands a configuration write of `wanted` sends, in their order.
std::vector<std::string> WriteCommands(const editor::DeviceSettings &wanted, bool panelMount);

// Before (nullptr: not known) and after of the fields a write sent.  The
// fields come in the order of their commands, so a write that stopped early
// lists only the fields it got to.
std::vector<device::FieldValues> WrittenValues(const editor::DeviceSettings *before,
                                               const editor::DeviceSettings &after, bool panelMount,
                                               size_t commandsSent);

// Appends the record to `path` (default: the history file in the user's
// data folder) with one write of a whole line, chained to the line before
// it and signed with the signing key when there is one (else the record
// says why it is unsigned), synced before it returns; false (and why) when
// it cannot.  An append that fails or comes up short is cut off again, so
// the file ends with the previous whole record.  The file must be a plain
// one: anything else is refused at once, never waited on.
bool AppendChangeRecord(ChangeRecord record, const std::string &path = {}, std::string *why = nullptr);

// One operation's two records.  Made before the first command goes out:
// appends the started record of `operation` (RecordFor's fields, with the
// commands about to be sent) at once; finish() appends the outcome.
class RecordedOperation {
public:
    RecordedOperation(const char *operation, const std::string &port, float version, std::vector<std::string> toSend,
                      std::string path = {});
    RecordedOperation(const RecordedOperation &) = delete;
    RecordedOperation &operator=(const RecordedOperation &) = delete;

    // The outcome (a record from RecordFor), appended once; false and why
    // when it cannot be written.
    bool finish(ChangeRecord outcome, std::string *why = nullptr);
    bool finished() const { return finished_; }
    const ChangeRecord &started() const { return started_; }

private:
    ChangeRecord started_;
    std::string path_;
    bool finished_ = false;
};

// The last `count` operations of the file, oldest first, read from its end:
// a started record whose outcome follows is passed over, so each operation
// counts once (by its outcome, or by its started record when it ended
// without one).  Lines that are not records, and records too long for the
// report, are passed over.  Nothing (and why) when the file cannot be read
// or is not a plain file; nothing and no why when there is no history yet.
std::vector<ChangeRecord> LastChangeRecords(int count, const std::string &path = {}, std::string *why = nullptr);

std::string HistoryPath();

// A record as its line in the file (with the line end), and the last
// `count` records of a file's text, oldest first, as the file is read.
std::string EncodeChangeRecord(const ChangeRecord &record);
std::vector<ChangeRecord> DecodeChangeRecords(std::string_view text, int count);
// One line as a record, or nothing when it is not one.
std::optional<ChangeRecord> DecodeChangeRecord(std::string_view line);

} // namespace files
