// SPDX-License-Identifier: MIT
#include "IoDeviceWait.h"

#include "EventWait.h"

#include <QIODevice>

namespace comms {

bool WaitForBytes(QIODevice &device, int timeoutMs, EventWait *wait, const ByteWaitHooks &hooks)
{
    if (device.bytesAvailable() > 0)
        return true;
    if (!wait)
        return device.waitForReadyRead(timeoutMs) && device.bytesAvailable() > 0;
    // Bytes already in the driver's queue, or a device already gone, show
    // at once; otherwise the device's read notifier ends the wait.
    if (device.waitForReadyRead(0))
        return device.bytesAvailable() > 0;
    if (hooks.broken && hooks.broken())
        return false;
    if (hooks.rearm)
        hooks.rearm();
    wait->waitFor(timeoutMs / 1000.0,
                  [&] { return device.bytesAvailable() > 0 || !device.isOpen() || (hooks.broken && hooks.broken()); });
    return device.bytesAvailable() > 0;
}

bool DrainWrites(QIODevice &device, int timeoutMs)
{
    while (device.bytesToWrite() > 0)
        if (!device.waitForBytesWritten(timeoutMs))
            break;
    return device.bytesToWrite() == 0;
}

} // namespace comms
