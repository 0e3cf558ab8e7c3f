// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Session.h"

#include <string>

namespace shell::window {

// Labels each item of PORT_COM with the device its number stands for.
void ShowPortDevices();

// Sets the session's port address and shows it in PORT_ADDRESS (nothing is
// opened, nothing kept).
void SetPortAddress(Session &s, const std::string &address);
// Opens the port the page names now (the address, else PORT_COM's number).
void OpenChosenPort(Session &s);

int ComSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int AddressSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell::window
