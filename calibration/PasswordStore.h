// Where the calibration password's hash is kept.  An administrator sets it
// with quillspan-calibration-password; until then the factory password
// holds, kept here as its hash only.
#pragma once

#include <string>

namespace calibration {

// The settings file that holds the hash: the file named by the environment
// variable QUILLSPAN_CALIBRATION_FILE, otherwise the system-wide
// Velmar/QuillspanCalibration.ini (on Linux under /etc/xdg).
std::string PasswordFilePath();

// The record to check typed passwords against: the one in the file, the
// factory record when the file holds none, or empty (nothing matches) when
// the file holds a damaged one.
std::string CalibrationPasswordRecord();

// Writes `record` to the file at `path`.  False with a reason on failure.
bool StorePasswordRecord(const std::string &path, const std::string &record, std::string *error);

} // namespace calibration
