// SPDX-License-Identifier: MIT
// quillspan-cli fleet: many meters set up, audited and backed up from one
// manifest.  Each command reads the manifest first and refuses a bad one
// before any meter is touched.
#pragma once

#include "Arguments.h"
#include "FleetManifest.h"
#include "WindowLabels.h"

namespace cli {

// The command table's runs of fleet apply, audit and backup: the manifest
// read (refused when bad) and the window's labels, then the command.
int RunFleetApply(const Options &o);
int RunFleetAudit(const Options &o);
int RunFleetBackup(const Options &o);

// Each meter its template with its fields; --dry-run prints what would be
// sent and sends nothing.
int ApplyFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels);
// Every meter read and held against the manifest.
int AuditFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels);
// Every meter's settings saved as DIR/<time>/<tag>.qsf, with an index and
// a manifest that restores them.
int BackUpFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels);

} // namespace cli
