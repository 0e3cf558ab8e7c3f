// SPDX-License-Identifier: MIT
// How many callbacks are running now (0 when the event loop is idle).
#pragma once

namespace shell::runtime::detail {

int callbackDepth();

// Counts a running callback for its lifetime.
class InCallback {
public:
    InCallback();
    ~InCallback();
    InCallback(const InCallback &) = delete;
    InCallback &operator=(const InCallback &) = delete;
};

} // namespace shell::runtime::detail
