// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Panels.h"

#include <string>

namespace shell::window {

// The colour of the status line's text.
enum StatusKind : int {
    STATUS_PLAIN = 0, // black, as anything but the two below
    STATUS_BLUE = 1,
    STATUS_RED = 2,
};

// The one-line status message, in the colour of its kind.
void ShowStatus(const Panels &panels, const std::string &text, int kind);
// What the status line says now.
std::string StatusText(const Panels &panels);
// Beep, a modal popup, then the same text on the status line.
void ShowError(const Panels &panels, const std::string &title, const std::string &message, int kind);
// A serial-port error: the same, with the link's text for the code.
void ShowPortError(const Panels &panels, const std::string &title, int code);

} // namespace shell::window
