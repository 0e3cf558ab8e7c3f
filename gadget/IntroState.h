// SPDX-License-Identifier: MIT
// Where the intro stands: its panel while it shows, the ticks it has left,
// what runs once it has ended, and what plays its sound.
#pragma once

#include "SoundPlayer.h"

#include <functional>
#include <memory>

namespace gadget {

struct IntroState {
    int introPanel = 0; // 0 when there is no intro panel
    signed char introTicksLeft = 10;
    std::function<void()> afterIntro;
    std::unique_ptr<SoundPlayer> sound; // none: the intro is silent
};

} // namespace gadget
