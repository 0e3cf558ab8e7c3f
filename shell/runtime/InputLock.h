// SPDX-License-Identifier: MIT
// A scoped input lock: user input to a panel (control -1) or one control is
// off from construction to destruction, whatever way the scope is left.
#pragma once

#include "Runtime.h"

namespace shell::runtime {

class InputLock {
public:
    explicit InputLock(int panel, int control = -1) : panel_(panel), control_(control)
    {
        SetInputMode(panel_, control_, 0);
    }
    ~InputLock() { SetInputMode(panel_, control_, 1); }
    InputLock(const InputLock &) = delete;
    InputLock &operator=(const InputLock &) = delete;

private:
    int panel_;
    int control_;
};

} // namespace shell::runtime
