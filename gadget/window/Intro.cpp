#include "Intro.h"

#include "Sound.h"

#include "shell/runtime/AnimationControl.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"

namespace gadget {

using namespace shell;

int INTRO_PANEL = 0;
signed char introTicksLeft = 10;

namespace {
constexpr const char *kIntroFile = "animation.ui";
constexpr double kFrameInterval = 0.0625; // 16 frames a second
void (*afterIntro)() = nullptr;
} // namespace

void StartIntro(int noSound, void (*whenDone)())
{
    afterIntro = whenDone;
    const int panel = LoadPanel(0, kIntroFile, shell::INTRO_PANEL);
    if (panel < 0) {
        PostDeferredCall(whenDone); // no intro: straight to the main window
        return;
    }
    INTRO_PANEL = panel;
    SetCtrlAttribute(INTRO_PANEL, INTRO_TIMER, ATTR_ENABLED, 1);
    AnimateCtrl_ConvertFromPictRing(INTRO_PANEL, INTRO_ANIMATION);
    AnimateCtrl_SetAttribute(INTRO_PANEL, INTRO_ANIMATION, ATTR_ANIMATE_DELAY, kFrameInterval);
    AnimateCtrl_SetAttribute(INTRO_PANEL, INTRO_ANIMATION, ATTR_ANIMATE_PLAY_ONCE, 1);
    DisplayPanel(INTRO_PANEL);
    if (noSound == 0)
        PlaySoundFile("get ready.wav", true, false, false, true);
}

int IntroTimer(int, int, int event, void *, int, int)
{
    if (event != EVENT_TIMER_TICK || INTRO_PANEL == 0)
        return 0;
    if (--introTicksLeft >= 0)
        return 0;
    AnimateCtrl_SetAttribute(INTRO_PANEL, INTRO_ANIMATION, ATTR_ANIMATE_RUNNING, 0);
    SetCtrlAttribute(INTRO_PANEL, INTRO_TIMER, ATTR_ENABLED, 0);
    DiscardPanel(INTRO_PANEL);
    INTRO_PANEL = 0;
    afterIntro();
    return 0;
}

} // namespace gadget
