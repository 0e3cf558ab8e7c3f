/*
 * Defines three namespace-level values, each zero at the start.
 */
#include "DeviceState.h"

namespace device {

int deviceModel = 0;
int panelMount = 0;
float meterVersion = 0;

} // namespace device
