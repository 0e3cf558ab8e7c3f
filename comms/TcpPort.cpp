// SPDX-License-Identifier: MIT
#include "TcpPort.h"

#include "NetworkAddress.h"
#include "PortErrors.h"
#include "TelnetCodec.h"

#include <cmath>
#include <tuple>

namespace comms {

// Serves a byte-at-a-time port from connection_. open() parses the address and connects, write()
// sends straight through, and readByte() hands out data_ from index taken_ and receives more only
// once that is used up. These three report errors through failure(), which keeps the code for
// lastError() and returns it. Received bytes may also set telnetSeen_, which explainReplyFailure()
// uses later.
PortError TcpPort::failure(PortError code)
{
    lastError_ = code;
    return code;
}

PortError TcpPort::open(const std::string &address, int /*baud: the server's*/)
{
    close();
    // close() leaves lastError_ alone, so the error of an earlier port is cleared here.
    lastError_ = kPortOk;
    NetworkAddress where;
    if (!ParseNetworkAddress(address, &where) || where.scheme != NetworkScheme::Socket)
        return failure(kPortBadAddress);
    if (const PortError code = connection_.connect(where, wait_); code != kPortOk)
        return failure(code);
    ready_ = true;
    return kPortOk;
}

void TcpPort::close()
{
    connection_.close();
    data_.clear();
    taken_ = 0;
    ready_ = false;
    telnetSeen_ = false;
}

bool TcpPort::isOpen() const
{
    return ready_ && connection_.connected();
}

void TcpPort::setTimeout(double seconds)
{
    // Rounds to the nearest millisecond: 0.0296 s becomes 30, where a plain cast would give 29.
    timeoutMs_ = static_cast<int>(std::lround(seconds * 1000.0));
}

void TcpPort::flushInput()
{
    if (!ready_)
        return;
    std::string dropped;
    std::ignore = connection_.receive(&dropped, 0, nullptr); // an ended connection shows at the next read
    // A server may send its Telnet options right after the connect, and a flush may be the one
    // place they pass through, so the bytes are checked before they are dropped.
    telnetSeen_ = telnetSeen_ || telnet::HoldsNegotiation(dropped);
    data_.clear();
    taken_ = 0;
}

int TcpPort::write(const char *data, int length)
{
    if (!ready_) {
        failure(kPortNotOpen);
        return 0;
    }
    if (const PortError code = connection_.send(std::string(data, static_cast<size_t>(length)), timeoutMs_);
        code != kPortOk) {
        failure(code);
        return 0;
    }
    return length;
}

PortError TcpPort::readByte(unsigned char *byte)
{
    // Tests ready_ and not isOpen(), so that bytes which came before the server closed can still
    // be read.
    if (!ready_)
        return failure(kPortNotOpen);
    if (taken_ >= data_.size()) {
        data_.clear();
        taken_ = 0;
        const PortError got = connection_.receive(&data_, timeoutMs_, wait_);
        if (got != kPortOk && got != kPortTimeout)
            return failure(got);
        if (got == kPortTimeout || data_.empty())
            return failure(kPortTimeout);
        telnetSeen_ = telnetSeen_ || telnet::HoldsNegotiation(data_);
    }
    *byte = static_cast<unsigned char>(data_[taken_++]);
    return kPortOk;
}

PortError TcpPort::explainReplyFailure(PortError code) const
{
    return telnetSeen_ && (code == kPortNoFrame || code == kPortTimeout) ? kPortTelnetOnSocket : code;
}

} // namespace comms
