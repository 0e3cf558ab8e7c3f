// SPDX-License-Identifier: MIT
// The lines of the settings summary, from the settings and the two labels
// the window gives them (the class and the units as the page names them).
// Numbers in `locale`: the user's on screen, C for the command line; words
// through `say`: the user's language, or English for JSON.
#pragma once

#include "DeviceSettings.h"
#include "texts/UserTexts.h"

#include <QLocale>

#include <string>
#include <vector>

namespace editor {

std::vector<std::string> SummaryLines(const DeviceSettings &s, bool panelMount, const std::string &classLabel,
                                      const std::string &unitsLabel, const QLocale &locale = QLocale::c(),
                                      texts::Say say = texts::Tr);

} // namespace editor
