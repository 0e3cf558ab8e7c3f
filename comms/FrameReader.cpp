// SPDX-License-Identifier: MIT
#include "FrameReader.h"

#include "PortErrors.h"

#include <algorithm>

namespace comms {

FrameResult ReadFrame(ByteSource &source, ReplyBuffer &buffer, int max)
{
    buffer.fill(kReplyFiller);
    max = std::clamp(max, 0, kReplySize);

    bool started = false;
    for (int i = 0; i < kStartSearchBytes && !started; ++i) {
        const int got = source.readByte(&buffer[0]);
        if (got != 1)
            return {got, source.lastError() != 0 ? static_cast<PortError>(source.lastError()) : kPortUnknownError};
        started = buffer[0] == kFrameStart;
    }
    if (!started)
        return {kPortNoFrame, kPortNoFrame};

    for (int n = 0; n < max; ++n) {
        const int got = source.readByte(&buffer[n]);
        if (got != 1)
            return {got, source.lastError() != 0 ? static_cast<PortError>(source.lastError()) : kPortUnknownError};
        if (buffer[n] == kFrameEnd)
            return {n, kPortOk};
    }
    return {kPortNoFrame, kPortNoFrame};
}

} // namespace comms
