// SPDX-License-Identifier: MIT
#include "PortNames.h"

#include <cstdlib>

namespace comms {

namespace {
const char *environmentDevice(int portNumber)
{
    const std::string name = "QUILLSPAN_COM" + std::to_string(portNumber);
    const char *value = std::getenv(name.c_str());
    // A variable set to nothing counts as unset. The pointer leads into the environment, and
    // DeviceForPort copies it into a string at once.
    return value && *value ? value : nullptr;
}
} // namespace

std::string DeviceForPort(int portNumber)
{
    // Asked before the ranges, so a variable can also name a device for a number outside 1 to 40.
    if (const char *device = environmentDevice(portNumber))
        return device;
    // Ports count from 1 and devices from 0 within each range: port 16 is /dev/ttyS15, port 17 is
    // /dev/ttyUSB0.
    if (portNumber >= 1 && portNumber <= 16)
        return "/dev/ttyS" + std::to_string(portNumber - 1);
    if (portNumber >= 17 && portNumber <= 32)
        return "/dev/ttyUSB" + std::to_string(portNumber - 17);
    if (portNumber >= 33 && portNumber <= kHighestRulePort)
        return "/dev/ttyACM" + std::to_string(portNumber - 33);
    return {};
}

// The length of the well-formed UTF-8 character at `p` (of `left` bytes),
// or 0 when none starts there.
int Utf8CharacterLength(const unsigned char *p, std::size_t left)
{
    // Checks the bound before reading, so a character cut off at the end of the text counts as
    // malformed.
    auto cont = [&](std::size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return k < left && p[k] >= lo && p[k] <= hi;
    };
    // Read without a look at `left`, so the caller must have at least one byte.
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms of ASCII, so they are left out.
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // After E0 a lower second byte would be an overlong form; after ED a higher one would be a
        // surrogate.
        const unsigned char lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        return cont(1, lo, hi) && cont(2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // The same for F0, and F4 stops at U+10FFFF.
        const unsigned char lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

std::string PortDisplayName(const std::string &name)
{
    const auto *p = reinterpret_cast<const unsigned char *>(name.data());
    std::string shown;
    for (std::size_t i = 0; i < name.size();) {
        const int n = Utf8CharacterLength(p + i, name.size() - i);
        if (n > 0) {
            shown.append(name, i, std::size_t(n));
            i += std::size_t(n);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[p[i] >> 4];
            shown += kHex[p[i] & 0xF];
            // Steps over one byte only, so a good character right after a bad byte is still
            // recognised.
            ++i;
        }
    }
    return shown;
}

} // namespace comms
