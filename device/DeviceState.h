#pragma once

namespace device {

// 0 until a meter has been detected in this run; then 1, 5 or 6.
extern int deviceModel;
// 1 when the detected meter is the panel-mount unit.
extern int panelMount;
// The detected meter's firmware version (6.50), 0 until then.
extern float meterVersion;

} // namespace device
