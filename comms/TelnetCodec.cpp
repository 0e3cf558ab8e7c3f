// SPDX-License-Identifier: MIT
#include "TelnetCodec.h"

namespace comms::telnet {

// Takes Telnet commands out of a byte stream and builds commands to send. feed() is a state
// machine whose state_, verb_ and sub_ outlast the call, so a piece may end anywhere. The bytes FF
// FB 2C, for example, go through Data, Command and Option and yield one Negotiation event with
// verb 251 and option 44. Subnegotiate() goes the other way, passing its payload through
// EscapeData(), while HoldsNegotiation() is a plain scan that keeps no state.
void Decoder::feed(const char *bytes, int length, std::string *data, std::vector<Event> *events)
{
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        switch (state_) {
        case Data:
            if (c == kIac)
                state_ = Command;
            else
                data->push_back(static_cast<char>(c));
            break;
        case Command:
            if (c == kIac) {
                data->push_back(static_cast<char>(c)); // a doubled 0xFF is one data byte
                state_ = Data;
            } else if (c == kWill || c == kWont || c == kDo || c == kDont) {
                // The option byte may come only with the next feed(), so the verb waits in the
                // object.
                verb_ = c;
                state_ = Option;
            } else if (c == kSb) {
                // Replaces the whole event, so no payload of an earlier subnegotiation is carried
                // over.
                sub_ = Event{Event::Subnegotiation, 0, 0, {}};
                // The first byte inside is the option. A flag tells whether it has come, since 0
                // is itself a valid option (kBinary).
                subStarted_ = false;
                state_ = Sub;
            } else {
                state_ = Data; // NOP, GA, AYT ...: nothing for us
            }
            break;
        case Option:
            events->push_back(Event{Event::Negotiation, verb_, c, {}});
            state_ = Data;
            break;
        case Sub:
            if (c == kIac)
                state_ = SubIac;
            else if (!subStarted_) {
                sub_.option = c;
                subStarted_ = true;
            } else
                sub_.payload.push_back(static_cast<char>(c));
            break;
        case SubIac:
            if (c == kSe) {
                // Reported only at IAC SE, when the payload is complete.
                events->push_back(sub_);
                state_ = Data;
            } else {
                // A doubled 0xFF is one payload byte; anything else after
                // IAC inside a subnegotiation is taken as such too.
                if (!subStarted_) {
                    // Reached when IAC comes before the option has been read: FF FF there makes
                    // the option 255.
                    sub_.option = c;
                    subStarted_ = true;
                } else
                    sub_.payload.push_back(static_cast<char>(c));
                state_ = Sub;
            }
            break;
        }
    }
}

bool HoldsNegotiation(const std::string &bytes)
{
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // string.
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        // The five commands are 250 to 254 without a gap, so a range covers them; a doubled FF,
        // being 255, falls outside it.
        if (static_cast<unsigned char>(bytes[i]) == kIac && next >= kSb && next <= kDont)
            return true;
    }
    return false;
}

std::string EscapeData(const char *bytes, int length)
{
    std::string out;
    out.reserve(static_cast<size_t>(length) + 2);
    for (int i = 0; i < length; ++i) {
        out.push_back(bytes[i]);
        if (static_cast<unsigned char>(bytes[i]) == kIac)
            out.push_back(bytes[i]);
    }
    return out;
}

std::string Negotiate(unsigned char verb, unsigned char option)
{
    return {static_cast<char>(kIac), static_cast<char>(verb), static_cast<char>(option)};
}

std::string Subnegotiate(unsigned char option, const std::string &payload)
{
    std::string out{static_cast<char>(kIac), static_cast<char>(kSb), static_cast<char>(option)};
    out += EscapeData(payload.data(), static_cast<int>(payload.size()));
    out += static_cast<char>(kIac);
    out += static_cast<char>(kSe);
    return out;
}

} // namespace comms::telnet
