// SPDX-License-Identifier: MIT
// The window's own state between runs: where the main window stood, the
// folder the file dialogs last used and the port address typed last.  It lives in a file of its own beside
// the program settings (QuillspanWindow.ini), so the program settings keep
// exactly their five values.  A missing or unreadable file changes nothing.
#pragma once

#include <string>

namespace shell::window {

std::string WindowStateFile();

// Puts the panel where it stood at the end of the last run if that place
// is on a screen present now (moved just far enough to be whole on it),
// else centres it on the screen at the size its pages need in the language
// loaded; never larger than the screen.
void PlaceMainWindow(int panel);
void SaveWindowPosition(int panel);

// The folder of the file last loaded or saved; empty before the first.
std::string LastFolder();
void RememberFolderOf(const std::string &filePath);

// The address last typed on the Port page (empty: the serial port list),
// kept byte for byte.
std::string RememberedPortAddress();
void RememberPortAddress(const std::string &address);

} // namespace shell::window
