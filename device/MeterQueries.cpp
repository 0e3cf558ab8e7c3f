// SPDX-License-Identifier: MIT
#include "MeterQueries.h"

#include "StatusReply.h"

#include "comms/CommandSet.h"

#include <tuple>

namespace device {

// Each query sends one command, waits for its reply and parses it, and fills the caller's output
// only when the result is Ok. QuerySettings builds on QueryStatus and merges what it read into the
// caller's record.
QueryResult QueryMeter(comms::Link &link, MeterIdentity *identity)
{
    std::ignore = link.SendCommand(comms::CMD_VR, 0); // a failed write fails the read below
    if (!link.ReadReply())
        return QueryResult::NoReply;
    const auto version = VersionFromReply(link.Reply());
    if (!version)
        return QueryResult::BadReply;
    identity->version = *version;
    identity->kind = ClassifyVersion(*version);
    return QueryResult::Ok;
}

QueryResult QueryStatus(comms::Link &link, bool panelMount, StatusValues *values)
{
    std::ignore = link.SendCommand(comms::CMD_CK, 0); // a failed write fails the read below
    if (!link.ReadReply())
        return QueryResult::NoReply;
    const auto read = ReadStatusValues(link.Reply(), panelMount);
    if (!read)
        return QueryResult::BadReply;
    *values = *read;
    return QueryResult::Ok;
}

QueryResult QuerySettings(comms::Link &link, bool panelMount, editor::DeviceSettings *settings)
{
    StatusValues values;
    // Both failures leave here before *settings is touched, so a failed query keeps the caller's
    // record as it was.
    if (const QueryResult result = QueryStatus(link, panelMount, &values); result != QueryResult::Ok)
        return result;
    // Merged field by field, not assigned, because the reply may cover only some fields.
    ApplyStatusValues(values, *settings);
    return QueryResult::Ok;
}

} // namespace device
