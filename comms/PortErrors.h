// SPDX-License-Identifier: MIT
// The serial link's error codes and their texts.
#pragma once

#include "texts/UserTexts.h"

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
    kPortNotSerial = -17,    // the name is a file or a device that is no serial port
    kPortWriteTimeout = -98,
    kPortTimeout = -99,  // no byte within the read time-out
    kPortNoFrame = -305, // no frame start or no frame end received

    // A port behind a device server (rfc2217://, socket://).
    kPortBadAddress = -401,
    kPortNetRefused = -402,
    kPortNetNoRoute = -403,
    kPortNetHostNotFound = -404,
    kPortNetConnectTimeout = -405,
    kPortNetClosed = -406,     // the server ended the connection while in use
    kPortNetTurnedAway = -407, // ... before it was set up: another client holds its port
    kPortNoComPortOption = -408,
    kPortNetSettings = -409, // the server did not take the line settings
    kPortLineOverrun = -410, // errors the server reports on its serial line
    kPortLineParity = -411,
    kPortLineFraming = -412,
    kPortLineBreak = -413,
    kPortNetError = -414,
    kPortTelnetOnSocket = -415, // a reply failed, and the socket:// server speaks Telnet
};

// The message shown to the user for a code (any code, known or not).  The
// texts of the network codes name the address the thread is reporting for
// (PortAddressScope); without one they speak of "the device server".
// `say` words it (texts::English: the English source, for what programs read).
std::string PortErrorText(int code, texts::Say say = texts::Tr);
// The same, naming `address` (device paths' texts do not change).
std::string PortErrorText(int code, const std::string &address);

// While alive, PortErrorText(code) on this thread names `address`: the
// link sets it around its reports, so every sink's text names the port
// without the sinks having to know it.
class PortAddressScope {
public:
    explicit PortAddressScope(const std::string &address);
    ~PortAddressScope();
    PortAddressScope(const PortAddressScope &) = delete;
    PortAddressScope &operator=(const PortAddressScope &) = delete;

private:
    const std::string *previous_;
};

} // namespace comms
