// SPDX-License-Identifier: MIT
// How a meter is named: a device path, or a port number as the window
// numbers them (COM17), and when two names reach the same meter.
#pragma once

#include <QString>

#include <string>

namespace cli {

// The device of "COM<n>", or the name itself; empty when no device stands
// for that port number.
std::string DeviceForAddress(const QString &address);

// The same for two names of one meter (a link and its device).
QString SameMeterKey(const QString &device);

} // namespace cli
