// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Session.h"

#include <string>

namespace shell::window {

// Labels each item of PORT_COM on the Port page with the device its number
// stands for.
void ShowPortDevices(int portPage);
// The list-opening callback of PORT_COM: labels its items afresh, so that a
// device plugged in later shows up.
void PortListOpening(int panel, int control, void *callbackData);

// Sets the session's port address and shows it in PORT_ADDRESS (nothing is
// opened, nothing kept).
void SetPortAddress(Session &s, const std::string &address);
// Opens the port the page names now (the address, else PORT_COM's number).
void OpenChosenPort(Session &s);

int ComSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int AddressSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell::window
