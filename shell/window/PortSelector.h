#pragma once

namespace shell {

// Labels each item of PORT_COM with the device its number stands for.
void ShowPortDevices();

int ComSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell
