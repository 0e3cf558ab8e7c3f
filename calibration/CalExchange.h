// SPDX-License-Identifier: MIT
// One calibration exchange with the meter: the point's command and the one
// reply, read for the point's tag.  The window's buttons and the command
// line send through these, so both send the same bytes.
#pragma once

#include "CalPoints.h"

#include <cstdint>
#include <optional>

namespace comms {
class Link;
}

namespace calibration {

struct PointReply {
    bool replied = false;              // a framed reply came; the link reports why not
    std::optional<std::int32_t> value; // the number after the tag; nothing when the tag is missing
};

// Sends the point's command with no argument and reads its reply.
PointReply CalibratePoint(comms::Link &link, const PointCommand &point);

// "TCJ": the meter calibrates its cold junction by its own reading and
// answers with three values in tenths, each searched from the reply's start.
struct ColdJunctionReply {
    bool replied = false;
    std::optional<std::int32_t> junction;  // "TCJ:"
    std::optional<std::int32_t> drift;     // "TCD:"
    std::optional<std::int32_t> reference; // "TCC:"
};
ColdJunctionReply CalibrateColdJunction(comms::Link &link);

// "TCC" with the reference temperature (one decimal on the wire); the
// answer is the temperature the meter took, in tenths.
PointReply CalibrateColdJunctionAt(comms::Link &link, float reference);

// A value the meter gives in tenths, through single precision as the meter
// computes it.
double Tenths(std::int32_t value);

} // namespace calibration
