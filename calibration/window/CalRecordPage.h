// SPDX-License-Identifier: MIT
// The calibration record on the Calibration page: a record started with
// its references, rule and meter, each point's readings as found and as
// left typed in, each calibrate press kept with what the meter returned,
// the verdicts shown as they change, and the record finished with its
// certificate.  The calibrate buttons send what they always send; the
// record only listens.
#pragma once

#include "calibration/CalPoints.h"
#include "calibration/CalibrationState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calibration::window {

// The register as the page lists it; after access is granted.
void ShowReferenceRegister(int calPage);

// A calibrate press that the meter answered with every tag: kept in the
// open record's point (the command as on the wire, the values returned).
void NoteCalibration(CalibrationState &calibration, int calPage, CalPoint point, const std::string &command,
                     const std::vector<std::int32_t> &values);

int CalRecordStart(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalRecordStartOk(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalRecordStartCancel(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalRecordEnter(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalRecordFinish(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace calibration::window
