// SPDX-License-Identifier: MIT
// The link to the meter and what goes with it: the port it is open on, the
// meter detection found, where its errors and traffic go.  One owner
// (the window's session); procedures that only talk to the meter are handed
// this part alone.
#pragma once

#include "DetectionPauses.h"
#include "DeviceState.h"

#include "comms/LinkObserver.h"
#include "comms/SerialLink.h"
#include "comms/StderrSink.h"
#include "comms/TrafficLog.h"

#include <memory>
#include <string>

namespace device {

struct MeterConnection {
    // Until the window gives the link a sink of its own, errors are printed.
    comms::StderrSink stderrSink;
    // The window's sink, once start-up has loaded the window.  Made before
    // the link and so gone after it.
    std::unique_ptr<comms::LinkSink> windowSink;
    comms::Link link{stderrSink};
    std::unique_ptr<comms::TrafficLog> trafficLog;    // while "Log to file" is on
    std::unique_ptr<comms::LinkObserver> trafficView; // while the traffic window is open

    // The address typed on the Port page or given with --port: a device
    // path, a by-id name or a device server's address.  While it is not
    // empty it is the port, in place of the COM number.
    std::string portAddress;
    // What detection found.  The meter is detected once a run: it stays
    // through a change of port.
    DeviceState meter;
    // The program keeps the real ones; tests that are not about them skip them.
    DetectionPauses detectionPauses;
};

} // namespace device
