// SPDX-License-Identifier: MIT
// Telling the meter's kind from its firmware version.
#pragma once

#include "comms/ReplyBuffer.h"

#include <optional>
#include <string>

namespace device {

struct MeterKind {
    int deviceModel;  // 1 standard unit; 5 or 6 panel-mount with firmware 5.xx / 6.xx
    int panelMount;   // 1 for the panel-mount unit
    const char *name; // "QX-2700 (Panel Mount)" or "QX-2700"
};

// Versions from 5.00 up to (not including) 7.00 are panel-mount units.
MeterKind ClassifyVersion(float version);

// The version in a "VR" reply: the number after "Ver:" divided by 100
// ("Ver:650" is 6.50).  Nothing when the reply holds no "Ver:" or no digits
// after it.
std::optional<float> VersionFromReply(const comms::ReplyBuffer &reply);

// "Found QX-2700 (Panel Mount) version 6.50" and the like.
std::string DetectionMessage(const MeterKind &kind, float version);

} // namespace device
