// SPDX-License-Identifier: MIT
// Ports behind a device server, named as pyserial names them:
// rfc2217://HOST:PORT (Telnet Com Port Control) and socket://HOST:PORT (the
// data alone, over plain TCP).  The address is kept as the bytes given.
#pragma once

#include "texts/UserTexts.h"

#include <string>

namespace comms {

enum class NetworkScheme { None, Rfc2217, Socket };

struct NetworkAddress {
    NetworkScheme scheme = NetworkScheme::None;
    std::string host; // a name, an IPv4 address, or an IPv6 address without its brackets
    int port = 0;     // 1 to 65535
};

// The scheme an address starts with (case does not matter); None for a
// device path.
NetworkScheme SchemeOf(const std::string &address);

// True when `address` starts with a scheme, known or not ("tcp://..."): a
// network address, never a device path.
bool HasScheme(const std::string &address);

// True with *out filled when `address` is a whole network address.  A host
// of letters, digits, '.', '-' and '_' (or an IPv6 address in brackets), a
// port from 1 to 65535, and optionally pyserial's own options after '?'
// (ign_set_control, poll_modem, logging=..., timeout=...), which change
// nothing here: we already go on without the acknowledgements they are for.
// *why, when given, says what is wrong, worded by `say`.
bool ParseNetworkAddress(const std::string &address, NetworkAddress *out, std::string *why = nullptr,
                         texts::Say say = texts::Tr);

// The address as it may be shown: bytes outside printable ASCII as \xHH, so
// an address that is not UTF-8 still reads as what was given.
std::string ShownAddress(const std::string &address);

} // namespace comms
