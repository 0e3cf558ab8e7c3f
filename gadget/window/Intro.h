// The intro: an animation on a panel of its own, with a sound, before the
// main window comes up.
#pragma once

namespace gadget {

extern int INTRO_PANEL;         // 0 when there is no intro panel
extern signed char introTicksLeft;

// Shows the intro and, unless noSound, plays its sound.  Without the
// intro's panel definition the second half of start-up runs at once.
void StartIntro(int noSound);

int IntroTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace gadget
