// SPDX-License-Identifier: MIT
#pragma once

#include "gadget/SoundPlayer.h"

#include <string>

class QSoundEffect;

namespace gadget::window {

// Plays wave files from the program's data folder through Qt: a missing
// file gives silence and no message, no sound output silence and, once for
// this player, one line on stderr.
class Sound final : public SoundPlayer {
public:
    Sound() = default;
    Sound(const Sound &) = delete;
    Sound &operator=(const Sound &) = delete;
    ~Sound() override;

    void play(const std::string &file, bool loop, bool stopCurrent) override;
    void stop() override;
    int started() const override { return started_; }

private:
    QSoundEffect *playing_ = nullptr; // deleted by Qt once stopped
    int started_ = 0;
    bool saidNoOutput_ = false;
};

} // namespace gadget::window
