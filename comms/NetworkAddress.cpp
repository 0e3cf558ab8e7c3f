// SPDX-License-Identifier: MIT
#include "NetworkAddress.h"

#include "texts/CoreReasonTexts.h"

#include <cstdio>
#include <string_view>

namespace comms {

namespace {

// Recognises network addresses by their scheme and takes them apart into scheme, host and port.
// ParseNetworkAddress works from the outside in: it settles the scheme, cuts off the options after
// '?', splits host from port, then checks the pieces. The first thing wrong ends the parse through
// fail, which stores the reason if one is wanted. The result is filled in only after every check
// has passed.
bool startsWithNoCase(const std::string &text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        // Only the text is folded to lower case, so the prefix must be given in lower case.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

bool hostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

bool ipv6Char(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

bool knownOption(std::string_view option)
{
    const size_t eq = option.find('=');
    const std::string_view name = option.substr(0, eq);
    // Flags must come without '=' and the others with it: poll_modem passes, poll_modem=1 and a
    // bare logging do not.
    if (eq == std::string_view::npos)
        return name == "ign_set_control" || name == "poll_modem";
    return name == "logging" || name == "timeout";
}

bool fail(std::string *why, const std::string &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

NetworkScheme SchemeOf(const std::string &address)
{
    if (startsWithNoCase(address, "rfc2217://"))
        return NetworkScheme::Rfc2217;
    if (startsWithNoCase(address, "socket://"))
        return NetworkScheme::Socket;
    return NetworkScheme::None;
}

bool HasScheme(const std::string &address)
{
    // A scheme: a letter, then letters, digits, '+', '-' or '.'.
    const size_t end = address.find("://");
    if (end == std::string::npos || end == 0)
        return false;
    for (size_t i = 0; i < end; ++i) {
        const char c = address[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

bool ParseNetworkAddress(const std::string &address, NetworkAddress *out, std::string *why, texts::Say say)
{
    const NetworkScheme scheme = SchemeOf(address);
    if (scheme == NetworkScheme::None && HasScheme(address))
        return fail(why, say(texts::kAddrUnknownScheme, {ShownAddress(address.substr(0, address.find("://") + 3))}));
    if (scheme == NetworkScheme::None)
        return fail(why, say(texts::kAddrNotNetwork, {}));
    std::string_view rest(address);
    rest.remove_prefix(scheme == NetworkScheme::Rfc2217 ? 10 : 9);

    if (const size_t q = rest.find('?'); q != std::string_view::npos) {
        std::string_view options = rest.substr(q + 1);
        rest = rest.substr(0, q);
        if (scheme != NetworkScheme::Rfc2217)
            return fail(why, say(texts::kAddrSocketNoOptions, {}));
        while (!options.empty()) {
            const size_t amp = options.find('&');
            const std::string_view option = options.substr(0, amp);
            if (!knownOption(option))
                return fail(why, say(texts::kAddrUnknownOption, {ShownAddress(std::string(option))}));
            // Each round drops one option and its '&'. A trailing '&' just ends the loop, while a
            // leading or doubled one yields an empty option, which knownOption refuses.
            options = amp == std::string_view::npos ? std::string_view() : options.substr(amp + 1);
        }
    }

    std::string_view host, port;
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        // [::1]:4000 gives host ::1 and port 4000. The size test must come before the look at the
        // next character, since [::1] ends at the bracket.
        if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ':')
            return fail(why, say(texts::kAddrNeedsHostPort, {}));
        host = rest.substr(1, close - 1);
        port = rest.substr(close + 2);
        for (char c : host)
            if (!ipv6Char(c))
                return fail(why, say(texts::kAddrNoIpv6, {}));
    } else {
        // Splitting at the last colon leaves any earlier one in the host, where hostChar refuses
        // it, so an IPv6 address needs its brackets.
        const size_t colon = rest.rfind(':');
        if (colon == std::string_view::npos)
            return fail(why, say(texts::kAddrNeedsHostPort, {}));
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        for (char c : host)
            if (!hostChar(c))
                return fail(why, say(texts::kAddrHostLetters, {}));
    }
    if (host.empty())
        return fail(why, say(texts::kAddrNeedsHostPort, {}));
    int number = 0;
    // Five digits at most keep number at 99999 or below, so it cannot overflow. Leading zeros
    // count as digits: 00080 is port 80.
    if (port.empty() || port.size() > 5)
        return fail(why, say(texts::kAddrNeedsTcpPort, {}));
    for (char c : port) {
        if (c < '0' || c > '9')
            return fail(why, say(texts::kAddrNeedsTcpPort, {}));
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 65535)
        return fail(why, say(texts::kAddrNeedsTcpPort, {}));
    if (out) {
        out->scheme = scheme;
        out->host = std::string(host);
        out->port = number;
    }
    return true;
}

std::string ShownAddress(const std::string &address)
{
    std::string shown;
    // Read as unsigned so that byte 0xE9 becomes \xE9 with exactly two digits; with the
    // terminating zero that fills the five bytes of hex.
    for (unsigned char c : address) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    return shown;
}

} // namespace comms
