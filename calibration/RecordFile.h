// SPDX-License-Identifier: MIT
// Calibration records on disk: one JSON file a certificate, in
// "calibrations" under the user's data folder.  A certificate number names
// one record only: starting a second with it is refused.
#pragma once

#include "CalibrationRecord.h"

#include <string>

namespace calibration {

std::string RecordsFolder();
std::string RecordPath(const std::string &certificate);
// A number no record holds yet: QS-<date>-<n>, n counting from 1.
std::string NextCertificateNumber(const QDate &today);

// Writes a new record; refused when a record with its number exists.
bool CreateRecordFile(const CalibrationRecord &record, std::string *path, Refusal *why);
// Replaces the record at `path`.
bool SaveRecordFile(const std::string &path, const CalibrationRecord &record, Refusal *why);
// A damaged file, or one that is not a record of ours, is refused.
bool ReadRecordFile(const std::string &path, CalibrationRecord *record, Refusal *why);

} // namespace calibration
