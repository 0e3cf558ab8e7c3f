// SPDX-License-Identifier: MIT
#include "TcpConnection.h"

#include "EventWait.h"
#include "IoDeviceWait.h"
#include "PortErrors.h"

#include <QTcpSocket>

// TCP_QUICKACK is Linux's; elsewhere the headers are missing or leave it
// undefined, and acknowledgeAtOnce does nothing.
#if __has_include(<netinet/tcp.h>)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace comms {

namespace {

PortError mapSocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return kPortNetRefused;
    case QAbstractSocket::RemoteHostClosedError: return kPortNetClosed;
    case QAbstractSocket::HostNotFoundError: return kPortNetHostNotFound;
    case QAbstractSocket::NetworkError: return kPortNetNoRoute; // unreachable network or host
    case QAbstractSocket::SocketTimeoutError: return kPortNetConnectTimeout;
    default: return kPortNetError;
    }
}

// A server that sends a reply in two pieces (ser2net does, as the serial
// side hands it over) holds the second back, Nagle's way, until the first
// is acknowledged; a delayed acknowledgement would cost 40 ms an exchange.
// So we acknowledge at once.  The kernel falls back to delaying now and
// then, hence again after every read.
void acknowledgeAtOnce(QTcpSocket &socket)
{
#ifdef TCP_QUICKACK
    const int fd = static_cast<int>(socket.socketDescriptor());
    const int on = 1;
    if (fd >= 0)
        ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    (void)socket;
#endif
}

} // namespace

TcpConnection::TcpConnection() = default;

TcpConnection::~TcpConnection() = default;

PortError TcpConnection::connect(const NetworkAddress &address, EventWait *wait)
{
    close();
    socket_ = std::make_unique<QTcpSocket>();
    socket_->connectToHost(QString::fromStdString(address.host), static_cast<quint16>(address.port));
    if (wait) {
        wait->waitFor(kConnectTimeoutMs / 1000.0, [this] {
            const auto s = socket_->state();
            return s == QAbstractSocket::ConnectedState || s == QAbstractSocket::UnconnectedState;
        });
    } else {
        socket_->waitForConnected(kConnectTimeoutMs);
    }
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        acknowledgeAtOnce(*socket_);
        return kPortOk;
    }
    const bool gaveUp = socket_->state() != QAbstractSocket::UnconnectedState ||
                        socket_->error() == QAbstractSocket::SocketTimeoutError;
    const PortError code = gaveUp ? kPortNetConnectTimeout : mapSocketError(socket_->error());
    close();
    return code;
}

void TcpConnection::close()
{
    if (socket_)
        socket_->abort();
    socket_.reset();
}

bool TcpConnection::connected() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

PortError TcpConnection::endedCode() const
{
    if (!socket_)
        return kPortNotOpen;
    const auto e = socket_->error();
    return e == QAbstractSocket::UnknownSocketError ? kPortNetClosed : mapSocketError(e);
}

PortError TcpConnection::receive(std::string *into, int timeoutMs, EventWait *wait)
{
    if (!socket_)
        return kPortNotOpen;
    if (socket_->bytesAvailable() == 0) {
        if (!connected())
            return endedCode();
        acknowledgeAtOnce(*socket_);
        ByteWaitHooks hooks;
        hooks.broken = [this] { return socket_->state() != QAbstractSocket::ConnectedState; };
        if (!WaitForBytes(*socket_, timeoutMs, wait, hooks) && socket_->bytesAvailable() == 0)
            return connected() ? kPortTimeout : endedCode();
    }
    into->append(socket_->readAll().toStdString());
    acknowledgeAtOnce(*socket_);
    return kPortOk;
}

PortError TcpConnection::send(const std::string &bytes, int timeoutMs)
{
    if (!connected())
        return socket_ ? endedCode() : kPortNotOpen;
    if (socket_->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return connected() ? kPortNetError : endedCode();
    if (DrainWrites(*socket_, timeoutMs))
        return kPortOk;
    return connected() ? kPortWriteTimeout : endedCode();
}

} // namespace comms
