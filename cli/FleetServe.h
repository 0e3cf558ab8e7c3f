// SPDX-License-Identifier: MIT
// Serves a manifest's meters as a rack, and prints each meter's report
// under its tag.
#pragma once

#include "FleetManifest.h"
#include "Report.h"

#include <functional>

namespace cli {

// `serve` runs on the meter's own thread, `finished` on the calling thread
// as each meter is done.
void ServeFleet(const FleetManifest &manifest, int jobs, const std::function<Report(const FleetMeter &)> &serve,
                const std::function<void(const FleetMeter &, const Report &)> &finished);

// Text: the report's lines under "TAG (PORT):".  JSON: its object, with
// the tag, on one line.
void PrintFleetReport(const FleetMeter &meter, const Report &report, bool json);

} // namespace cli
