// SPDX-License-Identifier: MIT
// Calibrating the meter's input points and its cold junction.
#pragma once

#include "calibration/CalPoints.h"

namespace calibration::window {

// Takes the three lists' first selections (start-up).
void LoadCalibrationPoints(int calPage, PointSelection &points);

int CalSliders(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalRecord(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace calibration::window
