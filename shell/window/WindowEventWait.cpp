// SPDX-License-Identifier: MIT
#include "WindowEventWait.h"

#include "shell/runtime/WaitLoop.h"

using namespace shell::runtime;

namespace shell::window {

namespace {
// Hands each wait on the link to WaitWithEvents with its arguments unchanged; one instance, built
// at the first call, serves every caller.
class RuntimeWait final : public comms::EventWait {
public:
    bool waitFor(double seconds, const std::function<bool()> &ready) override { return WaitWithEvents(seconds, ready); }
};
} // namespace

comms::EventWait &WindowEventWait()
{
    static RuntimeWait wait;
    return wait;
}

} // namespace shell::window
