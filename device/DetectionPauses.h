// SPDX-License-Identifier: MIT
// How long detection lets each of its messages stand before it goes on.
#pragma once

namespace device {

struct DetectionPauses {
    double beforeMessage = 0.5; // before "Detecting QX-2700..."
    double beforeQuery = 1.0;   // between that message and the version query
    double afterFound = 1.0;    // the found meter's version stands this long
    double noMeter = 1.0;       // start-up, before it says the meter may not be connected
};

} // namespace device
