// Loading and saving configuration files from the Config page.
#pragma once


namespace files {

int LoadConfig(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int SaveConfig(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// Applies the settings array just read from a file to the settings, the
// summary and the Input page.
void ApplySettingsArray();

} // namespace files
