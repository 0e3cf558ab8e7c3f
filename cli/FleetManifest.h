// SPDX-License-Identifier: MIT
// The fleet's manifest: a CSV file with a row per meter, its port, its tag
// (the meter's name in the plant), the .qsf template it gets and the
// settings fields that differ from the template for it.
#pragma once

#include "Message.h"

#include "editor/SettingsArray.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct FleetMeter {
    int row = 0;      // the manifest's row (the header is row 1)
    std::string tag;  // unique in the manifest
    std::string port; // the device
    std::string file; // the template, empty when the row gives every field
    // The template with the row's fields put in: what the meter should hold.
    editor::SettingsArray settings{};
};

struct FleetManifest {
    std::string path;
    std::vector<FleetMeter> meters; // in the manifest's order
};

// The manifest at `path`; false, with the row and column at fault in
// *error, when any row is wrong.  Templates are named from the manifest's
// folder.  With `settingsNeeded` (apply, audit) a row without a template
// must give every field; a backup needs only ports and tags.
bool ReadFleetManifest(const std::string &path, bool settingsNeeded, FleetManifest *manifest, Message *error);

// The settings fields a manifest may name, by their JSON keys.
std::vector<std::string> ManifestFieldKeys();

} // namespace cli
