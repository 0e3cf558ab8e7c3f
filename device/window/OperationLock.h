// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Panels.h"
#include "shell/runtime/InputLock.h"

namespace device::window {

// Detection and the status read stop user input to the page shown when they
// start, and to MAIN_DONE, for as long as they run.
class ActivePageLock {
public:
    explicit ActivePageLock(const shell::Panels &panels);

private:
    shell::runtime::InputLock page_;
    shell::runtime::InputLock done_;
};

} // namespace device::window
