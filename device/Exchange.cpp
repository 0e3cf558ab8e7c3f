// SPDX-License-Identifier: MIT
#include "Exchange.h"

#include "comms/CommandSet.h"
#include "comms/FindPattern.h"

#include <tuple>

namespace device {

// Sends one command, reads one reply and looks for the expected text in the link's reply buffer;
// the shorter overload first fetches that text from the command set.
ExchangeResult Exchange(comms::Link &link, int command, float value, const char *expected)
{
    std::ignore = link.SendCommand(command, value); // a failed write fails the read below
    if (!link.ReadReply())
        return ExchangeResult::NoReply;
    // A result of 0 counts as found too; only a negative one means the text is missing.
    const bool found = comms::FindPattern(link.Reply().data(), 0, comms::kReplySize, expected, true, false) >= 0;
    return found ? ExchangeResult::Ok : ExchangeResult::MissingText;
}

ExchangeResult Exchange(comms::Link &link, int command, float value)
{
    const comms::Command *known = comms::FindCommand(command);
    return known ? Exchange(link, command, value, known->ack) : ExchangeResult::MissingText;
}

int ThermocoupleTypeCommand(int tcType)
{
    // Relies on the four commands being numbered in a row from CMD_IP0K, in the order K, J, T, R.
    return tcType >= 0 && tcType <= 3 ? comms::CMD_IP0K + tcType : 0;
}

} // namespace device
