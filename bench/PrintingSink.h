// The benchmarks' side of the link: errors printed, nothing else.
#pragma once

#include "comms/PortErrors.h"
#include "comms/SerialLink.h"

#include <cstdio>

struct PrintingSink : comms::LinkSink {
    void portError(int code) override { std::fprintf(stderr, "%s\n", comms::PortErrorText(code).c_str()); }
};
