// SPDX-License-Identifier: MIT
// What the benchmarks measure against: the simulated meter on a pty and
// the program's link to it, errors printed.
#pragma once

#include "MeterSimulator.h"
#include "comms/PortErrors.h"
#include "comms/SerialLink.h"

#include <cstdio>
#include <string>

struct BenchMeter {
    struct PrintingSink : comms::LinkSink {
        void portError(comms::PortError code) override
        {
            std::fprintf(stderr, "%s\n", comms::PortErrorText(code).c_str());
        }
    };

    sim::MeterSimulator meter; // a panel-mount meter: the longest sequences
    PrintingSink sink;
    comms::Link link{sink};

    // False (with the reason printed) when the meter or the port will not start.
    bool start()
    {
        std::string error;
        if (!meter.start(&error)) {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return false;
        }
        return link.OpenDevice(meter.devicePath(), 9600) == 0;
    }
};
