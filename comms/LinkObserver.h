// SPDX-License-Identifier: MIT
// Watching a link's traffic without taking part in it: the traffic log and
// the record of what an operation sent listen here.
#pragma once

#include "PortErrors.h"

#include <string>

namespace comms {

class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    // `bytes` went out to `port` (the command with its carriage return);
    // `complete` is false when the write came up short.
    virtual void sent(const std::string &port, const char *bytes, int length, bool complete) = 0;
    // A reply body came in (may be empty).
    virtual void received(const std::string &port, const unsigned char *body, int length) = 0;
    // No reply: the link's error code (see PortErrors.h).
    virtual void failed(const std::string &port, PortError code) = 0;
};

} // namespace comms
