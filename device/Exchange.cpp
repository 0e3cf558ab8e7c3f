#include "Exchange.h"

#include "comms/CommandSet.h"
#include "comms/FindPattern.h"

namespace device {

ExchangeResult Exchange(comms::Link &link, int command, float value, const char *expected)
{
    link.SendCommand(command, value);
    if (!link.ReadReply())
        return ExchangeResult::NoReply;
    const bool found = comms::FindPattern(link.reply().data(), 0, comms::kReplySize, expected, true, false) >= 0;
    return found ? ExchangeResult::Ok : ExchangeResult::MissingText;
}

int ThermocoupleTypeCommand(int tcType)
{
    return tcType >= 0 && tcType <= 3 ? comms::CMD_IP0K + tcType : 0;
}

} // namespace device
