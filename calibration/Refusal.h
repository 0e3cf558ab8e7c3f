// SPDX-License-Identifier: MIT
// Why a reference, a record or a reading is refused: a catalogue text and
// its arguments, worded where it is shown (the user's language on screen,
// English where programs read it).
#pragma once

#include "texts/UserTexts.h"

#include <string>
#include <vector>

namespace calibration {

struct Refusal {
    texts::UserText text{""};
    std::vector<std::string> args;

    std::string words() const { return texts::Tr(text, args); }
    std::string english() const { return texts::English(text, args); }
};

} // namespace calibration
