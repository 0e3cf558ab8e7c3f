#pragma once

#include <string>

namespace shell {

// Labels each item of PORT_COM with the device its number stands for.
void ShowPortDevices();

// The address typed on the Port page or given with --port: a device path,
// a by-id name or a device server's address.  While it is not empty it is
// the port, in place of PORT_COM's number.
const std::string &PortAddress();
// Sets it and shows it in PORT_ADDRESS (nothing is opened, nothing kept).
void SetPortAddress(const std::string &address);
// Opens the port the page names now (the address, else PORT_COM's number).
void OpenChosenPort();

int ComSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int AddressSelect(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace shell
