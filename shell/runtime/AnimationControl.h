// SPDX-License-Identifier: MIT
// A picture ring turned into an animation: its pictures shown one after
// another at a fixed interval.
#pragma once

namespace shell::runtime {

enum AnimateAttribute {
    ATTR_ANIMATE_DELAY,     // seconds between two frames
    ATTR_ANIMATE_PLAY_ONCE, // 1: stop on the last frame instead of starting over
    ATTR_ANIMATE_RUNNING,   // 1: playing
};

// Starts playing at once, from the first picture.
int AnimateCtrl_ConvertFromPictRing(int panel, int control);
int AnimateCtrl_SetAttribute(int panel, int control, AnimateAttribute attr, double value);
int AnimateCtrl_GetAttribute(int panel, int control, AnimateAttribute attr, double *value);

} // namespace shell::runtime
