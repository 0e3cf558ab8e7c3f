// The window's own state between runs: where the main window stood and the
// folder the file dialogs last used.  It lives in a file of its own beside
// the program settings (QuillspanWindow.ini), so the program settings keep
// exactly their five values.  A missing or unreadable file changes nothing.
#pragma once

#include <string>

namespace shell {

std::string WindowStateFile();

// Puts the panel where it stood at the end of the last run (kept on screen).
void RestoreWindowPosition(int panel);
void SaveWindowPosition(int panel);

// The folder of the file last loaded or saved; empty before the first.
std::string LastFolder();
void RememberFolderOf(const std::string &filePath);

} // namespace shell
