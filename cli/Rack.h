// SPDX-License-Identifier: MIT
// Serves a rack of meters at once: each on a thread and a link of its own,
// so a slow or silent meter delays no other.
#pragma once

#include "Report.h"

#include <functional>
#include <string>
#include <vector>

namespace cli {

// Runs `serve` for every port, at most `jobs` at a time (0: all at once).
// `finished` runs on the calling thread for each meter as soon as it is
// done, in the order they finish.  Returns once every meter is done.
void ServeRack(const std::vector<std::string> &ports, int jobs,
               const std::function<Report(const std::string &port)> &serve,
               const std::function<void(const Report &)> &finished);

} // namespace cli
