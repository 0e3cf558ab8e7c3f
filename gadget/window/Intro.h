// The intro: an animation on a panel of its own, with a sound, before the
// main window comes up.
#pragma once

namespace gadget {

extern int INTRO_PANEL; // 0 when there is no intro panel
extern signed char introTicksLeft;

// Shows the intro and, unless noSound, plays its sound; `whenDone` runs
// once it has ended (the second half of start-up).  Without the intro's
// panel definition `whenDone` runs at once, from the event loop.
void StartIntro(int noSound, void (*whenDone)());

int IntroTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace gadget
