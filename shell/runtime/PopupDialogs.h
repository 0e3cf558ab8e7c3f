// SPDX-License-Identifier: MIT
// The dialogs the popup seam shows when no responder answers, built apart
// from showing them so that tests can look at them.
#pragma once

#include "shell/runtime/Runtime.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace shell::runtime {

// The window popups are centred over: the popup owner while it is shown,
// else the active window (or none).
QWidget *PopupParent();

// A message or confirmation box over PopupParent().  A confirmation changes
// the meter, so "No" is its default button under every style.
QMessageBox *NewPopupBox(const PopupCall &call);

// The configuration file dialog: files ending in the extension offered,
// starting in call.directory.  A save dialog adds the extension itself to a
// name typed without it, before it asks whether to replace an existing file.
QFileDialog *NewFileDialog(const PopupCall &call);

} // namespace shell::runtime
