// SPDX-License-Identifier: MIT
// Reading one reply frame: optional noise, "%", the body, a carriage return.
#pragma once

#include "PortErrors.h"
#include "ReplyBuffer.h"
#include "SerialPort.h"

namespace comms {

constexpr unsigned char kFrameStart = '%';
constexpr unsigned char kFrameEnd = '\r';
constexpr int kStartSearchBytes = 5; // up to four noise bytes before the "%"

struct FrameResult {
    // The body length (0 or more), or 0 / a negative code when no frame came.
    int length = 0;
    // The code to report to the user, 0 when there is nothing to report
    // (a frame, or a frame with an empty body).
    PortError error = kPortOk;
};

// Reads one frame from `source` into `buffer` (filled with 0xFF first),
// byte by byte so nothing after the carriage return is consumed.  `max`
// bounds the bytes read after the "%", carriage return included.
[[nodiscard]] FrameResult ReadFrame(ByteSource &source, ReplyBuffer &buffer, int max);

} // namespace comms
