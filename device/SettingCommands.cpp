// SPDX-License-Identifier: MIT
#include "SettingCommands.h"

#include "comms/CommandSet.h"

namespace device {

// Sends the two settings that have their own command. OwnCommand and OwnCommandValue tell what
// SendOwnCommand would send without sending it, so they must stay in step with the two functions
// that do the sending.
ExchangeResult ChangeThermocoupleType(comms::Link &link, int tcType)
{
    const int command = ThermocoupleTypeCommand(tcType);
    if (command == 0)
        return ExchangeResult::MissingText; // no command names this type
    return Exchange(link, command, 0);
}

ExchangeResult SetTalkInterval(comms::Link &link, int seconds)
{
    // An interval of 3 seconds goes out as 6.
    return Exchange(link, comms::CMD_TIS, float(2 * seconds));
}

int OwnCommand(Field f, const editor::DeviceSettings &s)
{
    // Every field but TcType is taken for the talk interval.
    return f == Field::TcType ? ThermocoupleTypeCommand(s.tcType) : comms::CMD_TIS;
}

float OwnCommandValue(Field f, const editor::DeviceSettings &s)
{
    return f == Field::TcType ? 0.0f : float(2 * s.talkInterval);
}

ExchangeResult SendOwnCommand(comms::Link &link, Field f, const editor::DeviceSettings &s)
{
    return f == Field::TcType ? ChangeThermocoupleType(link, s.tcType) : SetTalkInterval(link, s.talkInterval);
}

} // namespace device
