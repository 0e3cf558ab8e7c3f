// SPDX-License-Identifier: MIT
#include "PortSelector.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "WindowState.h"
#include "shell/runtime/Runtime.h"

#include "comms/PortDiscovery.h"
#include "device/KnownMeterSettings.h"

#include <tuple>

using namespace shell::runtime;

namespace shell::window {

// Lets the user pick the meter's port by list number or by typed address, and keeps the list's
// labels current. Both callbacks follow one order: close the link, store the choice, reopen, then
// forget what was known of the meter. The connection's portAddress decides what OpenChosenPort
// opens, so it must be settled before that call.
void ShowPortDevices(int portPage)
{
    int count = 0;
    GetNumListItems(portPage, PORT_COM, &count);
    // Replacing items can move the selection, so the index is kept here and put back after the
    // loop.
    int chosen = 0;
    GetCtrlIndex(portPage, PORT_COM, &chosen);
    // One survey serves the whole loop, so the labels come from the same look at the devices.
    const comms::PortSurvey survey;
    for (int i = 0; i < count; ++i) {
        int number = 0;
        GetValueFromIndex(portPage, PORT_COM, i, &number);
        // Deleting and inserting at the same index keeps the item count, the order and the port
        // number behind the item; only the label changes.
        DeleteListItem(portPage, PORT_COM, i, 1);
        InsertListItem(portPage, PORT_COM, i, comms::PortLabel(number, survey.describe(number)), number);
    }
    SetCtrlIndex(portPage, PORT_COM, chosen);
}

void PortListOpening(int panel, int /*control*/, void * /*callbackData*/)
{
    ShowPortDevices(panel);
}

void SetPortAddress(device::MeterConnection &connection, int portPage, const std::string &address)
{
    connection.portAddress = address;
    SetCtrlVal(portPage, PORT_ADDRESS, address);
}

void OpenChosenPort(device::MeterConnection &connection, const ProgramOptions &options)
{
    // A failed open has told the user; the exchanges after it fail and say so.
    if (connection.portAddress.empty())
        std::ignore = connection.link.OpenPort(options.comPort, options.baudRate);
    else
        std::ignore = connection.link.OpenDevice(connection.portAddress, options.baudRate);
}

int ComSelect(int panel, int control, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    Session &s = SessionOf(callbackData);
    s.connection.link.CloseCom();
    GetCtrlVal(panel, PORT_COM, &s.options.comPort);
    GetCtrlVal(panel, PORT_BAUD, &s.options.baudRate);
    // A change of baud rate alone keeps the typed address, and the reopening below goes to it
    // again.
    if (control == PORT_COM && !s.connection.portAddress.empty()) {
        // A port chosen from the list replaces the typed one.
        SetPortAddress(s.connection, s.panels.portPage, {});
        RememberPortAddress({});
    }
    OpenChosenPort(s.connection, s.options);
    s.model.Forget(device::kSincePortChanged); // the page's "not read" note follows
    return 0;
}

int AddressSelect(int panel, int /*control*/, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    Session &s = SessionOf(callbackData);
    std::string address;
    GetCtrlVal(panel, PORT_ADDRESS, &address);
    // Cuts blanks and tabs from both ends: in "  host:4001 " the first kept index is 2 and the
    // last 10, so 10 - 2 + 1 = 9 characters stay. Blanks alone give an empty address, which makes
    // OpenChosenPort fall back to the port number.
    const auto first = address.find_first_not_of(" \t");
    address =
        first == std::string::npos ? std::string() : address.substr(first, address.find_last_not_of(" \t") - first + 1);
    s.connection.link.CloseCom();
    s.connection.portAddress = address;
    RememberPortAddress(address);
    GetCtrlVal(panel, PORT_BAUD, &s.options.baudRate);
    OpenChosenPort(s.connection, s.options);
    s.model.Forget(device::kSincePortChanged); // the page's "not read" note follows
    return 0;
}

} // namespace shell::window
