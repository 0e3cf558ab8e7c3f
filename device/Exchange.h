// SPDX-License-Identifier: MIT
// One exchange: a command out, its reply in, the reply checked for a text.
#pragma once

#include "comms/SerialLink.h"

namespace device {

enum class ExchangeResult {
    NoReply,     // the link has reported why
    MissingText, // a reply came without the expected text
    Ok,
};

ExchangeResult Exchange(comms::Link &link, int command, float value, const char *expected);
// The same, the reply checked for the command's own acknowledgement as the
// command set holds it ("TIS" for TIS, "IP" for IP0K ...).  MissingText,
// nothing sent, for a number outside the set.
ExchangeResult Exchange(comms::Link &link, int command, float value);

// The type-specific thermocouple command ("IP0K", "IP0J", "IP0T", "IP0R") for
// the types 0 to 3, or 0 for any other value.
int ThermocoupleTypeCommand(int tcType);

} // namespace device
