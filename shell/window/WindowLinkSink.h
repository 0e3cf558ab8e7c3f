// SPDX-License-Identifier: MIT
#pragma once

#include "comms/SerialLink.h"

namespace shell::window {

// The window's side of the serial link: errors as a popup titled "ERROR"
// and on the status line; pending events run before each write.
class WindowLinkSink final : public comms::LinkSink {
public:
    void portError(comms::PortError code) override;
    void letEventsRun() override;
    void restoreCursor() override;
};

} // namespace shell::window
