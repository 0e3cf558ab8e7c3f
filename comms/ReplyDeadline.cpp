// SPDX-License-Identifier: MIT
#include "ReplyDeadline.h"

#include "FrameReader.h"
#include "ReplyBuffer.h"

#include <algorithm>

namespace comms {

double WholeReplyBound(int baud)
{
    constexpr double kBoundSeconds = 10.0;
    constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
    constexpr double kLongestFrameBytes = kStartSearchBytes + kReplySize;
    if (baud <= 0)
        return kBoundSeconds;
    // At 300 baud, 2 * 305 * 10 / 300 gives about 20.3 s; at 9600 the result is 0.6 s and the 10 s
    // hold.
    return std::max(kBoundSeconds, 2.0 * kLongestFrameBytes * kBitsPerByte / baud);
}

PortError BoundedReply::readByte(unsigned char *byte)
{
    const double left = std::chrono::duration<double>(deadline_ - Clock::now()).count();
    // Past the deadline `left` is negative and becomes 0.
    port_.setTimeout(std::clamp(left, 0.0, byteTimeout_));
    return port_.readByte(byte);
}

} // namespace comms
