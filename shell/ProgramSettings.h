#pragma once

namespace shell {

// Reads the five program settings at start-up; one message when the key is
// missing, unreadable or does not hold exactly five values.
void LoadProgramSettings();
// Writes them when the user quits with Done; one message on failure.
void SaveProgramSettings();

} // namespace shell
