// SPDX-License-Identifier: MIT
// The words screen readers say of the window's controls.
#pragma once

namespace shell::window {

// Registers the words of every control with the run-time layer; panels
// loaded afterwards carry them.
void RegisterWindowWords();

// Texts the window shows besides the meter's and the operations' messages
// (translation sources of the same context).
extern const char *const kWrongPasswordText;

} // namespace shell::window
