// SPDX-License-Identifier: MIT
// The calibration password, asked for as the window asks for it: never
// from an argument (every user of the machine can read those), but typed
// without echo on a terminal, or read from a descriptor a script hands over.
#pragma once

#include "Message.h"

namespace cli {

// True when the password read matches the calibration password.  `fd` is
// the --password-fd descriptor, or -1 for the terminal.  False with why.
bool CheckCalibrationPassword(int fd, Message *why);

} // namespace cli
