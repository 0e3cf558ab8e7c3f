// SPDX-License-Identifier: MIT
#include "FleetServe.h"

#include "Output.h"
#include "Rack.h"

#include <cstdio>
#include <map>

namespace cli {

// Serves the manifest's meters through ServeRack, which knows only ports, by mapping each port
// back to its meter. The map points into the manifest, which must stay unchanged meanwhile. The
// tag is added to a report after serving and before it is handed to the finished callback, and a
// report must carry the port it was served for.
void ServeFleet(const FleetManifest &manifest, int jobs, const std::function<Report(const FleetMeter &)> &serve,
                const std::function<void(const FleetMeter &, const Report &)> &finished)
{
    std::vector<std::string> ports;
    std::map<std::string, const FleetMeter *> byPort; // the manifest has each port once
    for (const FleetMeter &m : manifest.meters) {
        ports.push_back(m.port);
        byPort[m.port] = &m;
    }
    ServeRack(
        ports, jobs,
        [&](const std::string &port) {
            Report report = serve(*byPort.at(port));
            report.set("tag", QString::fromStdString(byPort.at(port)->tag));
            return report;
        },
        [&](const Report &report) { finished(*byPort.at(report.port()), report); });
}

void PrintFleetReport(const FleetMeter &meter, const Report &report, bool json)
{
    if (json)
        return PrintReport(report, true, false);
    std::printf("%s (%s):\n", meter.tag.c_str(), meter.port.c_str());
    for (const std::string &line : report.lines())
        std::printf("  %s\n", line.c_str());
    // Pushes each meter's block out at once, even when stdout is a pipe.
    std::fflush(stdout);
}

} // namespace cli
