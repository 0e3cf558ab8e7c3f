// SPDX-License-Identifier: MIT
// What detection learnt of the meter on the open port.
#pragma once

namespace device {

struct DeviceState {
    // 0 until a meter has been detected on this port; then 1, 5 or 6.
    int deviceModel = 0;
    // 1 when the detected meter is the panel-mount unit.
    int panelMount = 0;
    // The detected meter's firmware version (6.50), 0 until then.
    float meterVersion = 0;
};

} // namespace device
