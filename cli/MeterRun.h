// SPDX-License-Identifier: MIT
// One command on one meter, from opening its port to the last reply, on the
// calling thread with a port and a link of its own: meters served at the
// same time share nothing but what this reads.
#pragma once

#include "Arguments.h"
#include "CommandTable.h"
#include "Report.h"
#include "WindowLabels.h"

#include "editor/SettingsArray.h"

#include <string>

namespace cli {

struct Job {
    MeterOperation operation; // not None
    const Options &options;
    const editor::SettingsArray &file; // write, diff
    const WindowLabels &labels;
};

// Progress goes to stderr as it happens; everything else into the report.
// After SIGINT or SIGTERM (Interrupted) the exchange in flight ends and
// nothing more is sent.
Report RunOnMeter(const Job &job, const std::string &device);

// The command table's run of the meter commands (detect, read, write, diff,
// talk, defaults): the command's operation on every meter given, all at
// once; the file of write and diff read first.  The highest status.
int ServeMeters(const Options &o);

} // namespace cli
