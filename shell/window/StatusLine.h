#pragma once

#include <string>

namespace shell {

// The one-line status message: kind 1 blue, 2 red, anything else black.
void ShowStatus(const std::string &text, int kind);
// Beep, a modal popup, then the same text on the status line.
void ShowError(const std::string &title, const std::string &message, int kind);
// A serial-port error: the same, with the link's text for the code.
void ShowPortError(const std::string &title, int code);

} // namespace shell
