#include "PortNames.h"

#include <cstdlib>

namespace comms {

namespace {
const char *environmentDevice(int portNumber)
{
    const std::string name = "QUILLSPAN_COM" + std::to_string(portNumber);
    const char *value = std::getenv(name.c_str());
    return value && *value ? value : nullptr;
}
} // namespace

std::string DeviceForPort(int portNumber)
{
    if (const char *device = environmentDevice(portNumber))
        return device;
    if (portNumber >= 1 && portNumber <= 16)
        return "/dev/ttyS" + std::to_string(portNumber - 1);
    if (portNumber >= 17 && portNumber <= 32)
        return "/dev/ttyUSB" + std::to_string(portNumber - 17);
    if (portNumber >= 33 && portNumber <= kHighestRulePort)
        return "/dev/ttyACM" + std::to_string(portNumber - 33);
    return {};
}

} // namespace comms
