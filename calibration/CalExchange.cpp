// SPDX-License-Identifier: MIT
#include "CalExchange.h"

#include "comms/CommandSet.h"
#include "comms/ReplyValues.h"
#include "comms/SerialLink.h"

#include <tuple>

namespace calibration {

// Each exchange here sends one command over the link, reads one framed reply and picks its numbers
// out by tag. Because the result of the send is dropped, `replied` depends on ReadReply alone.
// Tags are looked up only after a reply, and a reply without the tag leaves `replied` true with an
// empty value, so callers need to test both.
PointReply CalibratePoint(comms::Link &link, const PointCommand &point)
{
    PointReply r;
    std::ignore = link.SendCommand(point.command, 0); // a failed write fails the read below
    r.replied = link.ReadReply();
    if (r.replied)
        r.value = comms::SignedTagValue(link.Reply(), point.tag);
    return r;
}

ColdJunctionReply CalibrateColdJunction(comms::Link &link)
{
    ColdJunctionReply r;
    std::ignore = link.SendCommand(comms::CMD_TCJ, 0); // a failed write fails the read below
    r.replied = link.ReadReply();
    if (!r.replied)
        return r;
    r.junction = comms::SignedTagValue(link.Reply(), "TCJ:");
    r.drift = comms::SignedTagValue(link.Reply(), "TCD:");
    r.reference = comms::SignedTagValue(link.Reply(), "TCC:");
    return r;
}

PointReply CalibrateColdJunctionAt(comms::Link &link, float reference)
{
    PointReply r;
    std::ignore = link.SendCommand(comms::CMD_TCC, reference); // a failed write fails the read below
    r.replied = link.ReadReply();
    if (r.replied)
        r.value = comms::SignedTagValue(link.Reply(), "TCC:");
    return r;
}

double Tenths(std::int32_t value)
{
    // The division is done in float before widening, so 253 gives about 25.2999992, not the double
    // nearest 25.3.
    return static_cast<double>(static_cast<float>(value) / 10.0f);
}

} // namespace calibration
