// SPDX-License-Identifier: MIT
#include "Fleet.h"

#include "Output.h"

namespace cli {

int RunFleet(const Options &o, const WindowLabels &labels)
{
    FleetManifest manifest;
    Message error;
    if (!ReadFleetManifest(o.manifest, o.action != "backup", &manifest, &error)) {
        PrintRefusal(error, kBadInput, o.json);
        return kBadInput;
    }
    if (o.action == "apply")
        return ApplyFleet(o, manifest, labels);
    if (o.action == "audit")
        return AuditFleet(o, manifest, labels);
    return BackUpFleet(o, manifest, labels);
}

} // namespace cli
