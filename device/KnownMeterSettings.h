// What the program knows the meter holds: the settings last read from it or
// written to it in full.  Unknown at start-up, after the port changed and
// after anything that changed the meter without a read following; the
// reason says which, so the write's preview can say so instead of guessing.
#pragma once

#include "editor/DeviceSettings.h"

#include <string>

namespace device {

constexpr const char *kSinceStartUp = "since start-up";
constexpr const char *kSincePortChanged = "since the port changed";
constexpr const char *kSinceIncompleteChange = "since a change that did not complete";

struct KnownMeterSettings {
    bool known = false;
    editor::DeviceSettings settings;
    std::string unknownBecause = kSinceStartUp; // completes "The meter has not been read ..."

    void remember(const editor::DeviceSettings &read) { *this = {true, read, {}}; }
    void forget(const std::string &because) { *this = {false, {}, because}; }
};

} // namespace device
