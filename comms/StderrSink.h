// SPDX-License-Identifier: MIT
// A link sink that prints each port error on stderr: what a link reports
// to until a front end gives it a sink of its own.
#pragma once

#include "SerialLink.h"

namespace comms {

class StderrSink : public LinkSink {
public:
    void portError(PortError code) override;
};

} // namespace comms
