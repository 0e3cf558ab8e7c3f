// SPDX-License-Identifier: MIT
// The serial port on Qt SerialPort, on the caller's thread (the link runs
// each exchange to its end).  A byte wait blocks the thread, or runs the
// thread's events through an EventWait until a byte or the time-out comes.
#pragma once

#include "SerialPort.h"

#include <memory>

class QSerialPort;

namespace comms {

class QtSerialPort final : public SerialPort {
public:
    QtSerialPort();
    ~QtSerialPort() override;

    PortError open(const std::string &device, int baud) override;
    void close() override;
    bool isOpen() const override;
    void setTimeout(double seconds) override;
    void flushInput() override;
    void flushOutput() override;
    int write(const char *data, int length) override;
    PortError readByte(unsigned char *byte) override;
    PortError lastError() const override { return lastError_; }
    void setEventWait(EventWait *wait) override { wait_ = wait; }

private:
    PortError failure(PortError code);
    PortError mapPortError() const;
    bool waitForBytes();

    std::unique_ptr<QSerialPort> port_;
    std::string device_;
    int timeoutMs_ = 5000;
    PortError lastError_ = kPortOk;
    EventWait *wait_ = nullptr;
};

} // namespace comms
