// SPDX-License-Identifier: MIT
// The names udev keeps for a serial adapter whatever order adapters are
// plugged in: /dev/serial/by-id/..., made from its maker, model and serial
// number.
#pragma once

#include "SystemTree.h"

#include <string>

namespace comms {

// The /dev/serial/by-id link that leads to the same device as `device`
// ("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2-if00-port0"), or empty
// when there is none (a built-in port, a pty, a device server).
std::string StableDeviceName(const std::string &device, const SystemTree &tree = SystemTree());

// True when `device` is named by such a link already.
bool IsStableName(const std::string &device);

} // namespace comms
