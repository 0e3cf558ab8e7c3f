// Which device a port number stands for.
#pragma once

#include <string>

namespace comms {

// The highest port number the rule covers.
constexpr int kHighestRulePort = 40;

// The device of port `portNumber`.  The environment variable
// QUILLSPAN_COM<n> (for example QUILLSPAN_COM1=/dev/pts/3) names it and wins;
// otherwise, on Linux, ports 1-16 are /dev/ttyS0-15, 17-32 /dev/ttyUSB0-15
// and 33-40 /dev/ttyACM0-7.  Empty when no device stands for the number.
std::string DeviceForPort(int portNumber);

} // namespace comms
