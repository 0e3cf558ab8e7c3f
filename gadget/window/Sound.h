// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gadget::window {

// Plays a wave file from the program's data folder and returns at once; a
// missing file gives silence and no message, no sound output silence and,
// once a run, one line on stderr.  Looping plays on until stopped;
// stopCurrent cuts off what plays, else a sound still playing goes on and
// this one is not started.
void PlaySoundFile(const std::string &file, bool loop, bool stopCurrent);
// Stops a sound that is playing.
void StopPCSound();

// How many plays were started in this run (for the intro's sound switch).
int SoundsStarted();

} // namespace gadget::window
