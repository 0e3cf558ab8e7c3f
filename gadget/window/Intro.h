// SPDX-License-Identifier: MIT
// The intro: an animation on a panel of its own, with a sound, before the
// main window comes up.
#pragma once

#include "gadget/IntroState.h"

#include <functional>

namespace gadget::window {

// Shows the intro and, unless noSound, plays its sound on the intro's
// player (none: silence); `whenDone` runs once it has ended (the second
// half of start-up).  Without the intro's panel definition `whenDone` runs
// at once, from the event loop.
void StartIntro(IntroState &intro, int noSound, std::function<void()> whenDone);

// The intro timer's callback; its callback data is the session.
int IntroTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace gadget::window
