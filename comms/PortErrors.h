// The serial link's error codes and their texts.
#pragma once

#include <string>

namespace comms {

// Our own codes; every negative result of the link is one of these.
enum PortError : int {
    kPortOk = 0,
    kPortUnknownError = -1,
    kPortNoDevice = -2, // no device stands for that port number, or it is gone
    kPortNotOpen = -3,
    kPortIoError = -4,
    kPortCannotOpen = -7,
    kPortBadBaudRate = -12,
    kPortAccessDenied = -14, // the user may not open the device
    kPortBusy = -15,         // another program holds the device
    kPortHungUp = -16,       // the device went away while in use
    kPortWriteTimeout = -98,
    kPortTimeout = -99,  // no byte within the read time-out
    kPortNoFrame = -305, // no frame start or no frame end received
};

// The message shown to the user for a code (any code, known or not).
std::string PortErrorText(int code);

} // namespace comms
