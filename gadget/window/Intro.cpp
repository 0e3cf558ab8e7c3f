// SPDX-License-Identifier: MIT
#include "Intro.h"

#include "shell/Session.h"
#include "shell/runtime/AnimationControl.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"

namespace gadget::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {
constexpr const char *kIntroFile = "animation.ui";
constexpr double kFrameInterval = 0.0625; // 16 frames a second
} // namespace

void StartIntro(IntroState &intro, int noSound, std::function<void()> whenDone)
{
    // Stored before the panel is loaded, because both ways out need it: the deferred call below
    // and the last tick in IntroTimer.
    intro.afterIntro = std::move(whenDone);
    const int panel = LoadPanel(0, kIntroFile, shell::window::INTRO_PANEL);
    if (panel < 0) {
        PostDeferredCall(intro.afterIntro); // no intro: straight to the main window
        return;
    }
    // Set only after a successful load; until then it stays 0 and IntroTimer ignores ticks.
    intro.introPanel = panel;
    SetCtrlAttribute(intro.introPanel, INTRO_TIMER, ATTR_ENABLED, 1);
    AnimateCtrl_ConvertFromPictRing(intro.introPanel, INTRO_ANIMATION);
    AnimateCtrl_SetAttribute(intro.introPanel, INTRO_ANIMATION, ATTR_ANIMATE_DELAY, kFrameInterval);
    AnimateCtrl_SetAttribute(intro.introPanel, INTRO_ANIMATION, ATTR_ANIMATE_PLAY_ONCE, 1);
    DisplayPanel(intro.introPanel);
    if (noSound == 0 && intro.sound)
        intro.sound->play("get-ready.wav", false, true);
}

int IntroTimer(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_TIMER_TICK || !callbackData)
        return 0;
    IntroState &intro = shell::SessionOf(callbackData).intro;
    // A tick that arrives after the panel is gone stops here, so `afterIntro` is not run a second
    // time.
    if (intro.introPanel == 0)
        return 0;
    // From the starting value of 10, ten ticks count down to 0 and return; the eleventh reaches -1
    // and ends the intro.
    if (--intro.introTicksLeft >= 0)
        return 0;
    // The animation and timer are stopped while their panel still exists. The panel number is
    // cleared before `afterIntro` runs, so whatever that starts already finds the intro over.
    AnimateCtrl_SetAttribute(intro.introPanel, INTRO_ANIMATION, ATTR_ANIMATE_RUNNING, 0);
    SetCtrlAttribute(intro.introPanel, INTRO_TIMER, ATTR_ENABLED, 0);
    DiscardPanel(intro.introPanel);
    intro.introPanel = 0;
    intro.afterIntro();
    return 0;
}

} // namespace gadget::window
