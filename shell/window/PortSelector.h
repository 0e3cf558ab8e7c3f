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

// Sets the connection's port address and shows it in PORT_ADDRESS on the
// Port page (nothing is opened, nothing kept).
void SetPortAddress(device::MeterConnection &connection, int portPage, const std::string &address);
// Opens the chosen port: the address, else the options' port number.
void OpenChosenPort(device::MeterConnection &connection, const ProgramOptions &options);

int ComSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int AddressSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell::window
