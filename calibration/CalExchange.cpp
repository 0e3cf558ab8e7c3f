#include "CalExchange.h"

#include "comms/CommandSet.h"
#include "comms/ReplyValues.h"
#include "comms/SerialLink.h"

namespace calibration {

PointReply CalibratePoint(comms::Link &link, const PointCommand &point)
{
    PointReply r;
    link.SendCommand(point.command, 0);
    r.replied = link.ReadReply();
    if (r.replied)
        r.value = comms::SignedTagValue(link.reply(), point.tag);
    return r;
}

ColdJunctionReply CalibrateColdJunction(comms::Link &link)
{
    ColdJunctionReply r;
    link.SendCommand(comms::CMD_TCJ, 0);
    r.replied = link.ReadReply();
    if (!r.replied)
        return r;
    r.junction = comms::SignedTagValue(link.reply(), "TCJ:");
    r.drift = comms::SignedTagValue(link.reply(), "TCD:");
    r.reference = comms::SignedTagValue(link.reply(), "TCC:");
    return r;
}

PointReply CalibrateColdJunctionAt(comms::Link &link, float reference)
{
    PointReply r;
    link.SendCommand(comms::CMD_TCC, reference);
    r.replied = link.ReadReply();
    if (r.replied)
        r.value = comms::SignedTagValue(link.reply(), "TCC:");
    return r;
}

double Tenths(std::int32_t value)
{
    return static_cast<double>(static_cast<float>(value) / 10.0f);
}

} // namespace calibration
