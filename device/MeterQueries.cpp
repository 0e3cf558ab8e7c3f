#include "MeterQueries.h"

#include "StatusReply.h"

#include "comms/CommandSet.h"

namespace device {

QueryResult QueryMeter(comms::Link &link, MeterIdentity *identity)
{
    link.SendCommand(comms::CMD_VR, 0);
    if (!link.ReadReply())
        return QueryResult::NoReply;
    const auto version = VersionFromReply(link.reply());
    if (!version)
        return QueryResult::BadReply;
    identity->version = *version;
    identity->kind = ClassifyVersion(*version);
    return QueryResult::Ok;
}

QueryResult QueryStatus(comms::Link &link, bool panelMount, StatusValues *values)
{
    link.SendCommand(comms::CMD_CK, 0);
    if (!link.ReadReply())
        return QueryResult::NoReply;
    const auto read = ReadStatusValues(link.reply(), panelMount);
    if (!read)
        return QueryResult::BadReply;
    *values = *read;
    return QueryResult::Ok;
}

QueryResult QuerySettings(comms::Link &link, bool panelMount, editor::DeviceSettings *settings)
{
    StatusValues values;
    if (const QueryResult result = QueryStatus(link, panelMount, &values); result != QueryResult::Ok)
        return result;
    ApplyStatusValues(values, *settings);
    return QueryResult::Ok;
}

} // namespace device
