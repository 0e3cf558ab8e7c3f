// SPDX-License-Identifier: MIT
// Turns the address of a meter's port into the port that reaches it.  The
// one place that knows which transports there are: the window and the
// command line both open their links through it.
#pragma once

#include "SerialPort.h"

#include <memory>
#include <string>

namespace comms {

enum class Transport {
    Local,   // a device path: /dev/ttyUSB0, a /dev/serial/by-id link, a pty
    Rfc2217, // rfc2217://HOST:PORT, a device server with Telnet Com Port Control
    Tcp,     // socket://HOST:PORT, a device server passing the data alone
};

// Which transport an address names.
Transport TransportOf(const std::string &address);

// A closed port for `address`; open() then takes the address itself.
std::unique_ptr<SerialPort> CreatePort(const std::string &address);

} // namespace comms
