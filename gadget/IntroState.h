// SPDX-License-Identifier: MIT
// Where the intro stands: its panel while it shows, the ticks it has left
// and what runs once it has ended.
#pragma once

#include <functional>

namespace gadget {

struct IntroState {
    int introPanel = 0; // 0 when there is no intro panel
    signed char introTicksLeft = 10;
    std::function<void()> afterIntro;
};

} // namespace gadget
