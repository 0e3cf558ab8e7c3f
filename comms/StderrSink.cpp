// SPDX-License-Identifier: MIT
#include "StderrSink.h"

#include "PortErrors.h"

#include <cstdio>

namespace comms {

// Looks up the code's text and writes it with a newline.
void StderrSink::portError(PortError code)
{
    std::fprintf(stderr, "%s\n", PortErrorText(code).c_str());
}

} // namespace comms
