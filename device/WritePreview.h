// What a configuration write will change on the meter, field by field, for
// the write's confirmation: the values the meter is known to hold beside
// the values about to be sent, changed fields first, codes named as the
// page names them and numbers in the user's locale.  Built from what the
// program already knows; it asks the meter nothing.
#pragma once

#include "KnownMeterSettings.h"

#include "editor/SettingNames.h"
#include "texts/Numbers.h"

#include <QLocale>

#include <string>
#include <vector>

namespace device {

std::vector<std::string> WritePreview(const KnownMeterSettings &meter, const editor::DeviceSettings &toSend,
                                      bool panelMount, const editor::SettingNames &names,
                                      const QLocale &locale = texts::ScreenLocale());

} // namespace device
