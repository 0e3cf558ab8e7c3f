#include "PortSelector.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"

#include "comms/PortDiscovery.h"
#include "device/KnownMeterSettings.h"
#include "shell/Session.h"

namespace shell {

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

int ComSelect(int panel, int /*control*/, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    Session &s = SessionOf(callbackData);
    s.link.CloseCom();
    GetCtrlVal(panel, PORT_COM, &s.options.comPort);
    GetCtrlVal(panel, PORT_BAUD, &s.options.baudRate);
    s.link.OpenPort(s.options.comPort, s.options.baudRate);
    s.known.forget(device::kSincePortChanged);
    return 0;
}

} // namespace shell
