// SPDX-License-Identifier: MIT
// What the program knows the meter holds: the settings last read from it or
// written to it in full.  Unknown at start-up, after the port changed and
// after anything that changed the meter without a read following; the
// reason says which, so the write's preview can say so instead of guessing.
#pragma once

#include "editor/DeviceSettings.h"
#include "texts/UserTexts.h"

#include <string>

namespace device {

// In English; translated where they are shown.
constexpr const char *kSinceStartUp = texts::kSinceStartUp.english;
constexpr const char *kSincePortChanged = texts::kSincePortChanged.english;
constexpr const char *kSinceIncompleteChange = texts::kSinceIncompleteChange.english;

struct KnownMeterSettings {
    bool known = false;
    editor::DeviceSettings settings;
    std::string unknownBecause = kSinceStartUp; // completes "The meter has not been read ..."

    void remember(const editor::DeviceSettings &read) { *this = {true, read, {}}; }
    void forget(const std::string &because) { *this = {false, {}, because}; }
};

} // namespace device
