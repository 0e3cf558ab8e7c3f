// SPDX-License-Identifier: MIT
// A meter's port behind a device server that speaks RFC 2217 (Telnet Com
// Port Control): rfc2217://HOST:PORT.  The open sends nothing until the
// server has shown that it speaks Telnet (its own option requests), so a
// port that passes the data as it is never hands our negotiation to the
// meter.  Then it agrees binary transfer both ways and suppress-go-ahead,
// then the com port option, and sets the line as the local port does (baud
// rate, 8 data bits, no parity, 1 stop bit, no flow control), checking each
// setting the server answers.  The link's flushes purge the server's
// buffers too; errors the server reports on its serial line are port errors.
#pragma once

#include "SerialPort.h"
#include "TcpConnection.h"
#include "TelnetCodec.h"

#include <chrono>
#include <map>
#include <string>

namespace comms {

// What the com port option's client and server commands are numbered.
namespace rfc2217 {
constexpr unsigned char kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3, kSetStopSize = 4, kSetControl = 5,
                        kSetLineStateMask = 10, kPurgeData = 12;
constexpr unsigned char kServerOffset = 100;    // a server's answer: the client's number + 100
constexpr unsigned char kNotifyLineState = 106; // the server's own report
constexpr unsigned char kParityNone = 1, kStopOne = 1, kControlNoFlow = 1;
constexpr unsigned char kPurgeReceive = 1, kPurgeTransmit = 2; // 3: both
// Line-state bits that mean the line garbled bytes.
constexpr unsigned char kOverrun = 0x02, kParityError = 0x04, kFramingError = 0x08, kBreak = 0x10;

// The port error a line-state report stands for, or kPortOk when it reports none.
PortError LineStateError(unsigned char state);
} // namespace rfc2217

class Rfc2217Port final : public SerialPort {
public:
    PortError open(const std::string &address, int baud) override;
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
    using Clock = std::chrono::steady_clock;
    PortError failure(PortError code);
    PortError awaitTelnet();
    PortError negotiate();
    PortError setLine(int baud);
    // Takes in what the server sent, waiting until `deadline` when nothing
    // has come: kPortOk, kPortTimeout (nothing in time) or the code of a
    // connection that ended.
    PortError pump(Clock::time_point deadline);
    void handle(const telnet::Event &event);
    void answer(unsigned char verb, unsigned char option);
    void sendPurge();

    TcpConnection connection_;
    telnet::Decoder decoder_;
    std::string data_; // data bytes not yet read
    size_t taken_ = 0; // of data_, read already
    bool ready_ = false;
    bool telnetSeen_ = false; // the server has sent a Telnet command
    int timeoutMs_ = 5000;
    PortError lastError_ = kPortOk;
    PortError lineError_ = kPortOk; // a line-state error not yet reported
    unsigned char purge_ = 0;       // buffers to purge, asked for by the flushes
    EventWait *wait_ = nullptr;

    // What the server said of each option: WILL/WONT, DO/DONT.
    std::map<unsigned char, unsigned char> serverWill_, serverDo_;
    std::map<unsigned char, unsigned char> answered_; // our replies to options we do not use
    std::map<unsigned char, std::string> settings_;   // the server's answers to our settings
};

} // namespace comms
