// SPDX-License-Identifier: MIT
// Status replies and the other value readers (version, calibration tags)
// from any 300 bytes.
#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "device/StatusReply.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    comms::ReplyBuffer reply;
    // Filled first so that short input leaves no stale bytes: 10 bytes of input are followed by
    // filler to the end, and input longer than the buffer is cut.
    reply.fill(comms::kReplyFiller);
    std::memcpy(reply.data(), data, std::min(size, reply.size()));
    // The same bytes are read under both mountings.
    for (bool panelMount : {false, true}) {
        if (const auto v = device::ReadStatusValues(reply, panelMount)) {
            // Values that were accepted must carry an input class of 0, 1 or 2; the trap turns a
            // breach into a crash the fuzzer records.
            if (v->settings.inputClass < 0 || v->settings.inputClass > 2)
                __builtin_trap();
            editor::DeviceSettings s;
            device::ApplyStatusValues(*v, s);
        }
    }
    if (const auto version = device::VersionFromReply(reply))
        (void)device::DetectionMessage(device::ClassifyVersion(*version), *version);
    for (const char *tag : {"TCL:", "TCM:", "TCH:", "CCL:", "CCH:", "CVL:", "CVH:", "TCJ:", "TCD:", "TCC:"})
        (void)comms::SignedTagValue(reply, tag);
    return 0;
}
