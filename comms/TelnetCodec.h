// SPDX-License-Identifier: MIT
// The Telnet layer under RFC 2217: IAC commands, option negotiation and
// subnegotiations, taken apart from the data bytes and put together, with
// 0xFF doubled in the data both ways.  Pure: bytes in, bytes and events out.
#pragma once

#include <string>
#include <vector>

namespace comms::telnet {

constexpr unsigned char kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250, kSe = 240;
constexpr unsigned char kBinary = 0, kEcho = 1, kSuppressGoAhead = 3, kComPortOption = 44;

// One thing the far end said besides data.
struct Event {
    enum Kind { Negotiation, Subnegotiation } kind = Negotiation;
    unsigned char verb = 0;   // kWill, kWont, kDo or kDont (Negotiation)
    unsigned char option = 0; // the option both kinds are about
    std::string payload;      // Subnegotiation: the bytes after the option, 0xFF undoubled
};

// Reads a stream in pieces of any size: a command cut between two pieces is
// finished by the next.
class Decoder {
public:
    // Appends the data bytes of `bytes` to *data and the commands to *events.
    void feed(const char *bytes, int length, std::string *data, std::vector<Event> *events);

private:
    enum State { Data, Command, Option, Sub, SubIac } state_ = Data;
    unsigned char verb_ = 0;
    Event sub_;
    bool subStarted_ = false;
};

// True when `bytes` hold a Telnet option command (IAC followed by WILL,
// WONT, DO, DONT or SB): what a Telnet server sends, never a meter.
bool HoldsNegotiation(const std::string &bytes);

// Data with every 0xFF doubled.
std::string EscapeData(const char *bytes, int length);
// IAC verb option.
std::string Negotiate(unsigned char verb, unsigned char option);
// IAC SB option payload IAC SE, 0xFF in the payload doubled.
std::string Subnegotiate(unsigned char option, const std::string &payload);

} // namespace comms::telnet
