// SPDX-License-Identifier: MIT
#include "FrameReader.h"

#include "PortErrors.h"

#include <algorithm>

namespace comms {

namespace {

// No frame: a time-out reads as no bytes, any other fault as its code.
FrameResult failed(PortError code)
{
    return {code == kPortTimeout ? 0 : int(code), code};
}

} // namespace

FrameResult ReadFrame(ByteSource &source, ReplyBuffer &buffer, int max)
{
    buffer.fill(kReplyFiller);
    max = std::clamp(max, 0, kReplySize);

    bool started = false;
    for (int i = 0; i < kStartSearchBytes && !started; ++i) {
        if (const PortError got = source.readByte(&buffer[0]); got != kPortOk)
            return failed(got);
        started = buffer[0] == kFrameStart;
    }
    if (!started)
        return {kPortNoFrame, kPortNoFrame};

    for (int n = 0; n < max; ++n) {
        if (const PortError got = source.readByte(&buffer[n]); got != kPortOk)
            return failed(got);
        if (buffer[n] == kFrameEnd)
            return {n, kPortOk};
    }
    return {kPortNoFrame, kPortNoFrame};
}

} // namespace comms
