// SPDX-License-Identifier: MIT
// Which device a port number stands for.
#pragma once

#include <cstddef>
#include <string>

namespace comms {

// The highest port number the rule covers.
constexpr int kHighestRulePort = 40;

// The device of port `portNumber`.  The environment variable
// QUILLSPAN_COM<n> (for example QUILLSPAN_COM1=/dev/pts/3) names it and wins;
// otherwise, on Linux, ports 1-16 are /dev/ttyS0-15, 17-32 /dev/ttyUSB0-15
// and 33-40 /dev/ttyACM0-7.  Empty when no device stands for the number.
std::string DeviceForPort(int portNumber);

// The length of the well-formed UTF-8 character at `p` (of `left` bytes),
// or 0 when none starts there.
int Utf8CharacterLength(const unsigned char *p, std::size_t left);

// A port's name as people read it: the name itself, with every byte that
// is not part of a UTF-8 character written as \xHH.
std::string PortDisplayName(const std::string &name);

} // namespace comms
