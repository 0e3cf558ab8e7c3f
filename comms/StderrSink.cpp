#include "StderrSink.h"

#include "PortErrors.h"

#include <cstdio>

namespace comms {

void StderrSink::portError(int code)
{
    std::fprintf(stderr, "%s\n", PortErrorText(code).c_str());
}

} // namespace comms
