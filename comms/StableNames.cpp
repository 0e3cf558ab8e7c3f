// SPDX-License-Identifier: MIT
#include "StableNames.h"

namespace comms {

namespace {
// Finds a by-id link by resolving the device and each link to real paths and comparing them; the
// first match in sorted order wins.
constexpr char kById[] = "/dev/serial/by-id";
}

std::string StableDeviceName(const std::string &device, const SystemTree &tree)
{
    const std::string real = tree.resolve(device);
    if (real.empty())
        return {};
    for (const std::string &name : tree.list(kById)) {
        const std::string link = std::string(kById) + "/" + name;
        if (tree.resolve(link) == real)
            return link;
    }
    return {};
}

bool IsStableName(const std::string &device)
{
    // Tests the prefix alone; the link need not exist.
    return device.rfind(std::string(kById) + "/", 0) == 0;
}

} // namespace comms
