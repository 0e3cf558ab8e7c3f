// SPDX-License-Identifier: MIT
// What the Calibration page holds while the window runs: the points chosen
// in its lists, the record open on it and the dialogs it has up.
#pragma once

#include "CalPoints.h"
#include "CalibrationRecord.h"

#include <string>

namespace calibration {

struct CalibrationState {
    PointSelection points;
    // The calibration record open on the page (its file's path empty while
    // none is), and the dialog that starts one (0: none).
    CalibrationRecord record;
    std::string recordPath;
    int recordDialog = 0;
    // The message line made on the password dialog shown now (0: none).
    int passwordMessage = 0;
};

} // namespace calibration
