// SPDX-License-Identifier: MIT
// The bound on one whole reply.  Each byte may take the read time-out, but a
// line or a device server that sends one byte now and then would otherwise
// keep an exchange going for minutes: the reply as a whole must end within
// a bound counted from the command's write.
#pragma once

#include "SerialPort.h"

#include <chrono>

namespace comms {

// Seconds a whole reply may take from the command at `baud`: 10 s, or twice
// the longest frame's time on the line where the line is so slow that this
// is more (below 610 baud).  A meter sends its longest reply in well under
// a second at 9600 baud, and the longest frame the reader takes (five bytes
// of search and 300 after the "%", ten bits each) needs 2.5 s at 1200 baud.
double WholeReplyBound(int baud);

// The port as the frame reader sees it while a reply is bounded: each byte
// waits for the read time-out or for what is left of the bound, whichever
// is less.  Bytes already received are still taken once the bound has
// passed; only the waiting ends.
class BoundedReply final : public ByteSource {
public:
    using Clock = std::chrono::steady_clock;
    BoundedReply(SerialPort &port, double byteTimeout, Clock::time_point deadline)
        : port_(port), byteTimeout_(byteTimeout), deadline_(deadline)
    {}
    PortError readByte(unsigned char *byte) override;
    PortError lastError() const override { return port_.lastError(); }

private:
    SerialPort &port_;
    double byteTimeout_;
    Clock::time_point deadline_;
};

} // namespace comms
