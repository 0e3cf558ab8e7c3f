// Calibrating the meter's input points and its cold junction.
#pragma once

namespace calibration {

// The chosen item of each point list, taken at start-up and on commit.
extern int tcPointIndex;
extern int currPointIndex;
extern int voltPointIndex;

// Takes the three lists' first selections (start-up).
void LoadCalibrationPoints();

int CalSliders(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CalRecord(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace calibration
