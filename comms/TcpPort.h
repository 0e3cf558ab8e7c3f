// SPDX-License-Identifier: MIT
// A meter's port behind a device server that passes the data as it is:
// socket://HOST:PORT.  The line's settings are the server's; the baud rate
// given to open() changes nothing.  A server that turns out to speak Telnet
// has its failed replies reported as such, with the address to use.
#pragma once

#include "SerialPort.h"
#include "TcpConnection.h"

#include <string>

namespace comms {

class TcpPort final : public SerialPort {
public:
    PortError open(const std::string &address, int baud) override;
    void close() override;
    bool isOpen() const override;
    void setTimeout(double seconds) override;
    void flushInput() override;
    void flushOutput() override {} // a write leaves at once: nothing waits to go
    int write(const char *data, int length) override;
    PortError readByte(unsigned char *byte) override;
    PortError lastError() const override { return lastError_; }
    PortError explainReplyFailure(PortError code) const override;
    void setEventWait(EventWait *wait) override { wait_ = wait; }

private:
    PortError failure(PortError code);

    TcpConnection connection_;
    std::string data_;
    size_t taken_ = 0;
    bool ready_ = false;
    // The server sent Telnet commands: it wants rfc2217://, not socket://.
    bool telnetSeen_ = false;
    int timeoutMs_ = 5000;
    PortError lastError_ = kPortOk;
    EventWait *wait_ = nullptr;
};

} // namespace comms
