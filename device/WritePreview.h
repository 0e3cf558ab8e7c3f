// SPDX-License-Identifier: MIT
// What a configuration write will change on the meter, field by field, for
// the write's confirmation: the values the meter is known to hold beside
// the values about to be sent, changed fields first, fields and codes named
// as the page names them and numbers in the user's locale.  Built from what the
// program already knows; it asks the meter nothing.
#pragma once

#include "KnownMeterSettings.h"
#include "WriteSequence.h"

#include "editor/SettingNames.h"
#include "texts/Numbers.h"

#include <QLocale>

#include <functional>
#include <string>
#include <vector>

namespace device {

// What the preview calls a field: in the window, what the page calls it.
using FieldNamer = std::function<std::string(Field)>;

std::vector<std::string> WritePreview(const KnownMeterSettings &meter, const editor::DeviceSettings &toSend,
                                      bool panelMount, const editor::SettingNames &names, const FieldNamer &fieldName,
                                      const QLocale &locale = texts::ScreenLocale());

} // namespace device
