// SPDX-License-Identifier: MIT
// Access to the calibration page: a tick on PORT_CAL_ENABLE, then the
// calibration password in a fresh dialog.
#pragma once

namespace calibration::window {

int CalCheck(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int PassOkCB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int PassCancelCB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace calibration::window
