// SPDX-License-Identifier: MIT
// One TCP connection to a device server, shared by the network ports: the
// connect within 5 s, Nagle off (a command goes out the moment it is
// written), waits that block or run events as the link asks, and the
// socket's faults as our port error codes.
#pragma once

#include "NetworkAddress.h"
#include "PortErrors.h"

#include <memory>
#include <string>

class QTcpSocket;

namespace comms {

class EventWait;

constexpr int kConnectTimeoutMs = 5000;

class TcpConnection {
public:
    TcpConnection();
    ~TcpConnection();
    TcpConnection(const TcpConnection &) = delete;
    TcpConnection &operator=(const TcpConnection &) = delete;

    // kPortOk, or kPortNetRefused, kPortNetNoRoute, kPortNetHostNotFound,
    // kPortNetConnectTimeout ...
    [[nodiscard]] PortError connect(const NetworkAddress &address, EventWait *wait);
    void close();
    bool connected() const;

    // Appends what has arrived to *into; when nothing has, waits up to
    // `timeoutMs` for it.  kPortOk when bytes came, kPortTimeout when none
    // came in time, or the code of a connection that ended (bytes that came
    // before the end are handed out first).
    [[nodiscard]] PortError receive(std::string *into, int timeoutMs, EventWait *wait);
    // Writes all of `bytes` in one piece and waits until they have left.
    // kPortOk or the code of the failure.
    [[nodiscard]] PortError send(const std::string &bytes, int timeoutMs);

private:
    PortError endedCode() const;

    // Made by connect(): a socket belongs to the thread that opens it.
    std::unique_ptr<QTcpSocket> socket_;
};

} // namespace comms
