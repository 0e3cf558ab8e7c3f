// SPDX-License-Identifier: MIT
#include "Fleet.h"

#include "Output.h"

#include "shell/ResourceFiles.h"
#include "shell/WindowDefinition.h"

namespace cli {

namespace {

// `withFiles`: each row's settings read from its file (a backup needs none).
int runFleet(const Options &o, bool withFiles,
             int (*command)(const Options &, const FleetManifest &, const WindowLabels &))
{
    FleetManifest manifest;
    Message error;
    if (!ReadFleetManifest(o.manifest, withFiles, &manifest, &error)) {
        PrintRefusal(error, kBadInput, o.json);
        return kBadInput;
    }
    // The labels are a temporary that lives until the command returns, and the manifest is a
    // local, so a command must not keep references to either beyond its return.
    return command(o, manifest, ReadWindowLabels(shell::FindResourceFile(shell::kWindowFile)));
}

} // namespace

// Reads the files because their settings are what gets written to the meters.
int RunFleetApply(const Options &o)
{
    return runFleet(o, true, ApplyFleet);
}

int RunFleetAudit(const Options &o)
{
    return runFleet(o, true, AuditFleet);
}

int RunFleetBackup(const Options &o)
{
    return runFleet(o, false, BackUpFleet);
}

} // namespace cli
