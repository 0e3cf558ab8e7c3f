// SPDX-License-Identifier: MIT
// Inside the run-time layer: keys that press a dialog's buttons.
#pragma once

#include "Runtime.h"

class QWidget;

namespace shell::runtime::detail {

// ATTR_ENTER_CONTROL or ATTR_ESCAPE_CONTROL of a panel shown as a dialog.
int setDialogKey(QWidget *panel, Attribute attr, int control);

} // namespace shell::runtime::detail
