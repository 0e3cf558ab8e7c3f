#include "PortSelector.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "WindowState.h"
#include "shell/runtime/Runtime.h"

#include "comms/PortDiscovery.h"
#include "comms/ProgramLink.h"
#include "device/KnownMeterSettings.h"

namespace shell {

namespace {
std::string portAddress;
} // namespace

void ShowPortDevices()
{
    int count = 0;
    GetNumListItems(portPage, PORT_COM, &count);
    int chosen = 0;
    GetCtrlIndex(portPage, PORT_COM, &chosen);
    for (int i = 0; i < count; ++i) {
        int number = 0;
        GetValueFromIndex(portPage, PORT_COM, i, &number);
        DeleteListItem(portPage, PORT_COM, i, 1);
        InsertListItem(portPage, PORT_COM, i, comms::PortLabel(number, comms::DescribePort(number)), number);
    }
    SetCtrlIndex(portPage, PORT_COM, chosen);
}

const std::string &PortAddress()
{
    return portAddress;
}

void SetPortAddress(const std::string &address)
{
    portAddress = address;
    SetCtrlVal(portPage, PORT_ADDRESS, address);
}

void OpenChosenPort()
{
    if (portAddress.empty())
        comms::OpenPort(comPort, baudRate);
    else
        comms::programLink().OpenDevice(portAddress, baudRate);
}

int ComSelect(int panel, int control, int event, void *, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    comms::CloseCom(comPort);
    GetCtrlVal(panel, PORT_COM, &comPort);
    GetCtrlVal(panel, PORT_BAUD, &baudRate);
    if (control == PORT_COM && !portAddress.empty()) {
        // A port chosen from the list replaces the typed one.
        SetPortAddress({});
        RememberPortAddress({});
    }
    OpenChosenPort();
    device::ForgetMeterSettings(device::kSincePortChanged);
    return 0;
}

int AddressSelect(int panel, int /*control*/, int event, void *, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    std::string address;
    GetCtrlVal(panel, PORT_ADDRESS, &address);
    const auto first = address.find_first_not_of(" \t");
    address =
        first == std::string::npos ? std::string() : address.substr(first, address.find_last_not_of(" \t") - first + 1);
    comms::CloseCom(comPort);
    portAddress = address;
    RememberPortAddress(address);
    GetCtrlVal(panel, PORT_BAUD, &baudRate);
    OpenChosenPort();
    device::ForgetMeterSettings(device::kSincePortChanged);
    return 0;
}

} // namespace shell
