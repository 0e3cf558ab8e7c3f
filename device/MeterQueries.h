// SPDX-License-Identifier: MIT
// Asking a meter for its version and its settings over any link: what the
// window's start-up and the command line both do.
#pragma once

#include "MeterKind.h"
#include "StatusReply.h"

#include "comms/SerialLink.h"
#include "editor/DeviceSettings.h"

#include <optional>

namespace device {

enum class QueryResult {
    Ok,
    NoReply,  // the link has said why
    BadReply, // a reply without what was asked for
};

struct MeterIdentity {
    float version = 0;
    MeterKind kind{};
};

QueryResult QueryMeter(comms::Link &link, MeterIdentity *identity);

// Reads the settings with "CK": every value the reply holds, and which
// optional ones it holds.
QueryResult QueryStatus(comms::Link &link, bool panelMount, StatusValues *values);

// Reads the settings with "CK" into *settings (fields the reply does not
// hold keep their values).
QueryResult QuerySettings(comms::Link &link, bool panelMount, editor::DeviceSettings *settings);

} // namespace device
