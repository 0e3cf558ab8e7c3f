// SPDX-License-Identifier: MIT
// How the link spends its waits (the pause before a command, the wait for
// reply bytes).  Without one it blocks its thread, as the command-line tool
// wants; the window installs one that keeps the window drawing meanwhile.
#pragma once

#include <functional>

namespace comms {

class EventWait {
public:
    virtual ~EventWait() = default;
    // Returns once `ready()` is true or `seconds` have passed, running the
    // thread's events meanwhile.  ready() is asked after every event, so
    // bytes arriving end the wait at once.  Returns what ready() says last.
    virtual bool waitFor(double seconds, const std::function<bool()> &ready) = 0;
};

} // namespace comms
