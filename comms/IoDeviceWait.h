// SPDX-License-Identifier: MIT
// Waiting for bytes and for writes to drain on any Qt I/O device (a serial
// port, a TCP socket), shared by the transports so each waits alike: it
// blocks the thread, or runs the thread's events through an EventWait until
// bytes come, the device fails or the time-out passes.
#pragma once

#include <functional>

class QIODevice;

namespace comms {

class EventWait;

struct ByteWaitHooks {
    // True once the device has failed or closed: the wait ends at once.
    std::function<bool()> broken;
    // Called before an event-driven wait, where a device needs its read
    // notifier armed again (a serial port whose read buffer once filled).
    std::function<void()> rearm;
};

// True when bytes are available within `timeoutMs`.
bool WaitForBytes(QIODevice &device, int timeoutMs, EventWait *wait, const ByteWaitHooks &hooks);

// Waits until everything written has left (or `timeoutMs` passed between
// two progress steps); true when nothing is left to write.
bool DrainWrites(QIODevice &device, int timeoutMs);

} // namespace comms
