// SPDX-License-Identifier: MIT
// The program options kept between runs in the program settings.
#pragma once

#include <cstdint>

namespace shell {

struct ProgramOptions {
    std::uint8_t comPort = 1; // serial port number (1 = COM1)
    int baudRate = 9600;
    int noIntroSound = 0; // non-zero: the intro plays no sound
    int logToFile = 0;    // non-zero: the traffic log runs (PORT_LOG)
    int history = 0;      // kept only
};

} // namespace shell
