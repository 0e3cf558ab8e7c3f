// SPDX-License-Identifier: MIT
#pragma once

#include "comms/SerialLink.h"
#include "shell/Panels.h"

namespace shell::window {

// The window's side of the serial link: errors as a popup titled "ERROR"
// and on the status line; pending events run before each write.
class WindowLinkSink final : public comms::LinkSink {
public:
    // The status line is on `panels`' main panel; they must outlive the sink.
    explicit WindowLinkSink(const Panels &panels) : panels_(panels) {}
    void portError(comms::PortError code) override;
    void letEventsRun() override;
    void restoreCursor() override;

private:
    const Panels &panels_;
};

} // namespace shell::window
