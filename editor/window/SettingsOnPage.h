// SPDX-License-Identifier: MIT
// Puts a settings record on the Input page (and the talk interval on the
// Port page): the one way a status read and a loaded file show settings.
#pragma once

#include "shell/Session.h"

#include "editor/DeviceSettings.h"

#include <cstdint>

namespace editor::window {

// What a source of settings carries besides the class, units, decimal point,
// alarms and talk interval.  A status reply may lack a group; a file has all.
struct PageContent {
    bool thermocouple = true; // type and offset
    bool scaling = true;
    bool deadband = true;
    bool everyRange = true; // the ranges of every class, not only the record's own
};

// Makes `next` the settings and shows it.  `unitsCode` is the code as the
// source gave it (a file's may not fit the record's 8 bits): its item is
// marked, or, when no item carries it, none is and the record keeps the code
// until the user picks a unit.
void ShowSettingsOnPage(shell::Session &s, const DeviceSettings &next, std::int32_t unitsCode,
                        const PageContent &content);

} // namespace editor::window
