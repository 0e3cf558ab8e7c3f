// SPDX-License-Identifier: MIT
// A calibration record as a certificate a plant files: a PDF with the
// title, the certificate number and "page N of M" on every page, in the
// user's language and number format.  Drawn with Qt's PDF writer (Qt GUI,
// no widgets), so the window and the command line print the same pages.
#pragma once

#include "CalibrationRecord.h"

#include <string>

namespace calibration {

// Written beside the old file and renamed over it; false, why.
bool WriteCertificatePdf(const std::string &path, const CalibrationRecord &record, Refusal *why);

// The point as people name it ("thermocouple low"), in the user's language.
std::string PointWords(CalPoint point);

} // namespace calibration
