// SPDX-License-Identifier: MIT
// What plays the program's sounds (the intro's): start-up gives the session
// the window's player, which holds the sound that is playing.
#pragma once

#include <string>

namespace gadget {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a wave file from the program's data folder and returns at once.
    // Looping plays on until stopped; stopCurrent cuts off what plays, else
    // a sound still playing goes on and this one is not started.
    virtual void play(const std::string &file, bool loop, bool stopCurrent) = 0;
    // Stops a sound that is playing.
    virtual void stop() = 0;
    // How many plays were started (for the intro's sound switch).
    virtual int started() const = 0;
};

} // namespace gadget
