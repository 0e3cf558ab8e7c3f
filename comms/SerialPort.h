// SPDX-License-Identifier: MIT
// The serial port as the link needs it: open with the fixed line settings,
// time-outs, queue flushes, whole writes and single-byte reads.
#pragma once

#include "PortErrors.h"

#include <string>

namespace comms {

class EventWait;

// Where the frame reader takes its bytes from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads one byte within the read time-out: kPortOk with the byte,
    // kPortTimeout when none came in time, else the code of the failure.
    [[nodiscard]] virtual PortError readByte(unsigned char *byte) = 0;
    // The code of the last failure (kPortTimeout after a time-out).
    virtual PortError lastError() const = 0;
};

class SerialPort : public ByteSource {
public:
    // Opens `device` at `baud`, no parity, 8 data bits, 1 stop bit, no
    // handshaking, 512-byte queues.  kPortOk or the code of the failure.
    [[nodiscard]] virtual PortError open(const std::string &device, int baud) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The time-out of the next writes and single-byte reads, in seconds.
    virtual void setTimeout(double seconds) = 0;
    virtual void flushInput() = 0;  // unread bytes are discarded
    virtual void flushOutput() = 0; // bytes not yet sent are discarded
    // Writes the bytes; the count that went out (short on failure).
    [[nodiscard]] virtual int write(const char *data, int length) = 0;
    // The code to report for a reply that failed with `code`: a transport
    // that knows the cause better says so (a Telnet server behind socket://).
    virtual PortError explainReplyFailure(PortError code) const { return code; }
    // Byte waits run through `wait` from now on (nullptr: they block).
    virtual void setEventWait(EventWait *wait) { (void)wait; }
};

} // namespace comms
