#pragma once

#include "shell/runtime/InputLock.h"

namespace device {

// Detection and the status read stop user input to the page shown when they
// start, and to MAIN_DONE, for as long as they run.
class ActivePageLock {
public:
    ActivePageLock();

private:
    shell::InputLock page_;
    shell::InputLock done_;
};

} // namespace device
