// SPDX-License-Identifier: MIT
// The meter's settings and differences as JSON: the fields its class and
// kind hold, under the same keys everywhere, each code with its name beside
// it ("inputClass": 1, "inputClassName": "voltage").
#pragma once

#include "Compare.h"
#include "WindowLabels.h"

#include "editor/DeviceSettings.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace cli {

QJsonObject SettingsJson(const editor::DeviceSettings &s, bool panelMount, const WindowLabels &labels);
// [{"field": "alarmHigh", "meter": 100, "file": 12.345}, ...]
QJsonArray DifferencesJson(const std::vector<Difference> &differences);
// What a file of `fileClass` holds that such a meter does not report:
// [{"field": "deadband", "why": "standardMeter"}, {"field": "scaleLow",
// "why": "otherClass"}, ...]
QJsonArray NotComparedJson(int fileClass, bool panelMount);

} // namespace cli
