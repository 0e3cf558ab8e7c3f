// SPDX-License-Identifier: MIT
#pragma once

namespace device::window {

// The write button: after a confirmation, sends the settings shown on the
// Input page to the meter, one exchange per setting.
int InputSet(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace device::window
