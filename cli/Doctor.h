// SPDX-License-Identifier: MIT
// quillspan-cli doctor [PORT]: what stands between the user and a serial
// adapter on this machine, one line each with its fix.
#pragma once

#include "Arguments.h"

namespace cli {

// The environment variable that names the root folder the doctor reads
// the machine from (tests point it at a simulated machine); "/" without it.
constexpr char kDoctorRootVariable[] = "QUILLSPAN_DOCTOR_ROOT";

// kOk when nothing stands in the way of the port (or of any port found),
// kDiffers when something does.
int RunDoctor(const Options &o);

} // namespace cli
