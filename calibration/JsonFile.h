// SPDX-License-Identifier: MIT
// The register and the records are JSON objects that name their format
// ("format" and "version"), so a file of anything else is refused rather
// than read as empty.
#pragma once

#include "Refusal.h"

#include <QJsonObject>

#include <string>

namespace calibration {

// The object in the file at `path`.  No file at all: true with *missing
// set.  A file that is not plain, too large, not JSON, or not of `format`
// version 1: false, why.
bool ReadJsonFile(const std::string &path, const char *format, QJsonObject *object, bool *missing, Refusal *why);

// `object` with the format's name and version, written beside the old file
// and renamed over it (its folder made first); false, why.
bool WriteJsonFile(const std::string &path, const char *format, QJsonObject object, Refusal *why);

} // namespace calibration
