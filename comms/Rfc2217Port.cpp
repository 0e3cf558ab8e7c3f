// SPDX-License-Identifier: MIT
#include "Rfc2217Port.h"

#include "NetworkAddress.h"
#include "PortErrors.h"

#include <cmath>
#include <tuple>

namespace comms {

namespace rfc2217 {
PortError LineStateError(unsigned char state)
{
    if (state & kOverrun)
        return kPortLineOverrun;
    if (state & kParityError)
        return kPortLineParity;
    if (state & kFramingError)
        return kPortLineFraming;
    if (state & kBreak)
        return kPortLineBreak;
    return kPortOk;
}
} // namespace rfc2217

namespace {

using namespace telnet;
using namespace rfc2217;

// How long the server may take over the option negotiation and over
// answering the line settings, each.
constexpr auto kNegotiationTime = std::chrono::seconds(5);
// How long a server may stay silent after the connect.  An RFC 2217 server
// opens with option requests of its own as soon as it accepts; a port that
// passes data as it is says nothing, and whatever we sent would reach the
// meter as if it were a command.
constexpr auto kGreetingWait = std::chrono::seconds(2);

std::string comPortCommand(unsigned char command, const std::string &value)
{
    return Subnegotiate(kComPortOption, std::string(1, static_cast<char>(command)) + value);
}

std::string oneByte(unsigned char value)
{
    return std::string(1, static_cast<char>(value));
}

std::string bigEndian32(unsigned int value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

} // namespace

PortError Rfc2217Port::failure(PortError code)
{
    lastError_ = code;
    return code;
}

PortError Rfc2217Port::open(const std::string &address, int baud)
{
    close();
    lastError_ = kPortOk;
    NetworkAddress where;
    if (!ParseNetworkAddress(address, &where) || where.scheme != NetworkScheme::Rfc2217)
        return failure(kPortBadAddress);
    if (baud <= 0)
        return failure(kPortBadBaudRate);
    if (const PortError code = connection_.connect(where, wait_); code != kPortOk)
        return failure(code);
    PortError code = awaitTelnet();
    if (code == kPortOk)
        code = negotiate();
    if (code == kPortOk)
        code = setLine(baud);
    if (code != kPortOk) {
        connection_.close();
        return failure(code == kPortNetClosed ? kPortNetTurnedAway : code);
    }
    data_.clear();
    taken_ = 0;
    lineError_ = kPortOk;
    purge_ = 0;
    ready_ = true;
    return kPortOk;
}

// Nothing goes out before the server has spoken Telnet.
PortError Rfc2217Port::awaitTelnet()
{
    const auto deadline = Clock::now() + kGreetingWait;
    while (!telnetSeen_) {
        const PortError got = pump(deadline);
        if (got != kPortOk && got != kPortTimeout)
            return got;
        if (got == kPortTimeout || (!telnetSeen_ && Clock::now() >= deadline))
            return kPortNoComPortOption;
    }
    return kPortOk;
}

// Asks for everything at once, then waits for the server's side.
PortError Rfc2217Port::negotiate()
{
    const std::string request = Negotiate(kWill, kBinary) + Negotiate(kDo, kBinary) +
                                Negotiate(kWill, kSuppressGoAhead) + Negotiate(kDo, kSuppressGoAhead) +
                                Negotiate(kWill, kComPortOption);
    if (const PortError code = connection_.send(request, kConnectTimeoutMs); code != kPortOk)
        return code;
    const auto deadline = Clock::now() + kNegotiationTime;
    for (;;) {
        if (serverDo_[kComPortOption] == kDont || serverWill_[kBinary] == kWont || serverDo_[kBinary] == kDont)
            return kPortNoComPortOption;
        if (serverDo_[kComPortOption] == kDo && serverWill_[kBinary] == kWill && serverDo_[kBinary] == kDo)
            return kPortOk;
        const PortError got = pump(deadline);
        if (got != kPortOk && got != kPortTimeout)
            return got;
        if (got == kPortTimeout || Clock::now() >= deadline)
            return kPortNoComPortOption; // a server that says nothing of the option does not speak it
    }
}

PortError Rfc2217Port::setLine(int baud)
{
    const std::string request =
        comPortCommand(kSetBaudRate, bigEndian32(static_cast<unsigned int>(baud))) +
        comPortCommand(kSetDataSize, oneByte(8)) + comPortCommand(kSetParity, oneByte(kParityNone)) +
        comPortCommand(kSetStopSize, oneByte(kStopOne)) +
        // A server before a port without modem lines never acknowledges
        // these two; we do not wait for their answers.
        comPortCommand(kSetControl, oneByte(kControlNoFlow)) +
        comPortCommand(kSetLineStateMask, oneByte(kOverrun | kParityError | kFramingError | kBreak));
    if (const PortError code = connection_.send(request, kConnectTimeoutMs); code != kPortOk)
        return code;
    const std::map<unsigned char, std::string> wanted = {
        {kServerOffset + kSetBaudRate, bigEndian32(static_cast<unsigned int>(baud))},
        {kServerOffset + kSetDataSize, oneByte(8)},
        {kServerOffset + kSetParity, oneByte(kParityNone)},
        {kServerOffset + kSetStopSize, oneByte(kStopOne)},
    };
    const auto deadline = Clock::now() + kNegotiationTime;
    for (;;) {
        bool all = true;
        for (const auto &[command, value] : wanted) {
            const auto it = settings_.find(command);
            if (it == settings_.end())
                all = false;
            else if (it->second != value)
                return kPortNetSettings;
        }
        if (all)
            return kPortOk;
        const PortError got = pump(deadline);
        if (got != kPortOk && got != kPortTimeout)
            return got;
        if (got == kPortTimeout || Clock::now() >= deadline)
            return kPortNetSettings;
    }
}

PortError Rfc2217Port::pump(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    std::string raw;
    const PortError got = connection_.receive(&raw, left > 0 ? static_cast<int>(left) : 0, wait_);
    if (got != kPortOk)
        return got;
    std::vector<Event> events;
    decoder_.feed(raw.data(), static_cast<int>(raw.size()), &data_, &events);
    telnetSeen_ = telnetSeen_ || !events.empty();
    for (const Event &e : events)
        handle(e);
    return kPortOk;
}

void Rfc2217Port::answer(unsigned char verb, unsigned char option)
{
    // Once per option and answer, so two ends that disagree do not loop.
    if (answered_[option] == verb)
        return;
    answered_[option] = verb;
    // A failed send ends the connection, which the next read reports.
    std::ignore = connection_.send(Negotiate(verb, option), kConnectTimeoutMs);
}

void Rfc2217Port::handle(const Event &event)
{
    const bool ours = event.option == kBinary || event.option == kSuppressGoAhead || event.option == kComPortOption;
    if (event.kind == Event::Negotiation) {
        // Our own requests went out first, so a server's WILL or DO of an
        // option we use is its agreement; anything else we decline.
        if (event.verb == kWill || event.verb == kWont) {
            serverWill_[event.option] = event.verb;
            if (event.verb == kWill && !ours)
                answer(kDont, event.option);
        } else {
            serverDo_[event.option] = event.verb;
            if (event.verb == kDo && !ours)
                answer(kWont, event.option);
        }
        return;
    }
    if (event.option != kComPortOption || event.payload.empty())
        return;
    const auto command = static_cast<unsigned char>(event.payload[0]);
    const std::string value = event.payload.substr(1);
    if (command == kNotifyLineState) {
        if (const PortError code = LineStateError(value.empty() ? 0 : static_cast<unsigned char>(value[0]));
            code != kPortOk && lineError_ == kPortOk)
            lineError_ = code;
    } else if (command > kServerOffset) {
        settings_[command] = value;
    }
}

void Rfc2217Port::close()
{
    connection_.close();
    decoder_ = Decoder();
    data_.clear();
    taken_ = 0;
    ready_ = false;
    telnetSeen_ = false;
    serverWill_.clear();
    serverDo_.clear();
    answered_.clear();
    settings_.clear();
}

bool Rfc2217Port::isOpen() const
{
    return ready_ && connection_.connected();
}

void Rfc2217Port::setTimeout(double seconds)
{
    timeoutMs_ = static_cast<int>(std::lround(seconds * 1000.0));
}

// The link flushes both queues together, before its pause: one purge
// request for both goes out then.  One request keeps the server to one
// answer, which our command acknowledges on its way; a second answer close
// behind the first would wait for a delayed acknowledgement (Nagle on the
// server's side) and hold the reply back with it.
void Rfc2217Port::flushInput()
{
    if (!ready_)
        return;
    std::ignore = pump(Clock::now()); // what has come so far, without waiting; a fault shows at the next read
    data_.clear();
    taken_ = 0;
    lineError_ = kPortOk; // it spoiled bytes now thrown away
    purge_ |= kPurgeReceive;
}

void Rfc2217Port::flushOutput()
{
    purge_ |= kPurgeTransmit;
    sendPurge();
}

void Rfc2217Port::sendPurge()
{
    if (ready_ && purge_)
        std::ignore = connection_.send(comPortCommand(kPurgeData, oneByte(purge_)), kConnectTimeoutMs); // as answer()
    purge_ = 0;
}

int Rfc2217Port::write(const char *data, int length)
{
    if (!ready_) {
        failure(kPortNotOpen);
        return 0;
    }
    sendPurge(); // a lone flushInput's
    // One write, so the command leaves in one segment (Nagle is off).
    if (const PortError code = connection_.send(EscapeData(data, length), timeoutMs_); code != kPortOk) {
        failure(code);
        return 0;
    }
    return length;
}

PortError Rfc2217Port::readByte(unsigned char *byte)
{
    if (!ready_)
        return failure(kPortNotOpen);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    for (;;) {
        if (lineError_ != kPortOk) {
            const PortError code = lineError_;
            lineError_ = kPortOk;
            return failure(code);
        }
        if (taken_ < data_.size()) {
            *byte = static_cast<unsigned char>(data_[taken_++]);
            if (taken_ == data_.size()) {
                data_.clear();
                taken_ = 0;
            }
            return kPortOk;
        }
        const PortError got = pump(deadline);
        if (got != kPortOk && got != kPortTimeout)
            return failure(got);
        // Telnet commands alone do not keep the wait going past its end.
        if (got == kPortTimeout || (Clock::now() >= deadline && taken_ >= data_.size() && lineError_ == kPortOk))
            return failure(kPortTimeout);
    }
}

} // namespace comms
