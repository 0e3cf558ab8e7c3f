// What a configuration write will change on the meter, field by field, for
// the write's confirmation: the values the meter is known to hold beside
// the values about to be sent, changed fields first.  Built from what the
// program already knows; it asks the meter nothing.
#pragma once

#include "KnownMeterSettings.h"

#include <string>
#include <vector>

namespace device {

std::vector<std::string> WritePreview(const KnownMeterSettings &meter, const editor::DeviceSettings &toSend,
                                      bool panelMount);

} // namespace device
