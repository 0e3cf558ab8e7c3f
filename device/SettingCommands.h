// SPDX-License-Identifier: MIT
// The settings that have a conversation of their own instead of a step of
// the configuration write: the thermocouple type, told with the type ring's
// command, and the talk interval, with the talk-interval button's.  The
// window's controls and the command line's full write both send them here.
#pragma once

#include "Exchange.h"
#include "WriteSequence.h"

#include "comms/SerialLink.h"
#include "editor/DeviceSettings.h"

namespace device {

// "IP0K", "IP0J", "IP0T" or "IP0R" for the types 0 to 3; the reply must
// hold "IP".  A type outside 0 to 3 sends nothing and counts as a reply
// without its text.
ExchangeResult ChangeThermocoupleType(comms::Link &link, int tcType);
// "TIS" with the interval in half seconds, as the meter counts it; the
// reply must hold "TIS".
ExchangeResult SetTalkInterval(comms::Link &link, int seconds);

// The command of a field that has one of its own (not a write step).
int OwnCommand(Field f, const editor::DeviceSettings &s);
float OwnCommandValue(Field f, const editor::DeviceSettings &s);
// Sends the field's own command with the value `s` holds.
ExchangeResult SendOwnCommand(comms::Link &link, Field f, const editor::DeviceSettings &s);

} // namespace device
