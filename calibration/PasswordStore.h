// SPDX-License-Identifier: MIT
// Where the calibration password's hash is kept.  An administrator sets it
// with quillspan-calibration-password; until then the factory password
// holds, kept here as its hash only.
//
// The file is INI text: a "[Calibration]" section with the key "Password".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calibration {

// The settings file that holds the hash: the file named by the environment
// variable QUILLSPAN_CALIBRATION_FILE, otherwise the system-wide
// Velmar/QuillspanCalibration.ini (on Linux under /etc/xdg).
std::string PasswordFilePath();

// What a password file gives: the record to check typed passwords against,
// or no record (nothing matches, calibration stays locked) and why.
struct PasswordFile {
    std::string record;  // empty when locked
    std::string problem; // why it is locked; empty otherwise
};

// The factory record holds only where there is no file at all.  A file that
// exists is used only when it is a regular file, owned by root or by the
// user running the program, writable by its owner only, small, and holds a
// well-formed record; anything else locks, and never blocks (a FIFO).
PasswordFile ReadPasswordFile(const std::string &path);

// The record in a password file's text, or nothing and why.
std::optional<std::string> PasswordRecordFromText(std::string_view text, std::string *problem);

// ReadPasswordFile on PasswordFilePath(); a locked file is reported on
// stderr with its reason.
std::string CalibrationPasswordRecord();

// The text of a password file holding `record`.
std::string PasswordFileText(const std::string &record);

// Writes `record` to the file at `path`, owner-writable only (0644).  The
// file is written beside the old one and renamed over it once every byte is
// known written, so a failed write leaves the old file as it was.  Refuses a
// path that is not a regular file (a FIFO, a device).  False with a reason.
bool StorePasswordRecord(const std::string &path, const std::string &record, std::string *error);

} // namespace calibration
