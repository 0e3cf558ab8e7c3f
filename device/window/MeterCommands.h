// SPDX-License-Identifier: MIT
// The one-command conversations: input class and thermocouple type at
// once, the talk interval, the factory reset.
#pragma once

namespace device::window {

int TypeRing(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int TcRing(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int TisSet(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int FactoryDefaults(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace device::window
