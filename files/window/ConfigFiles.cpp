#include "ConfigFiles.h"

#include "files/SettingsFileIO.h"

#include "device/DeviceState.h"
#include "editor/DeviceSettings.h"
#include "editor/window/SettingsOnPage.h"
#include "editor/window/Summary.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "shell/window/WindowState.h"

#include <cmath>
#include <cstdint>

namespace files {

using namespace shell;
using editor::deviceSettings;
using editor::settingsArray;

void ApplySettingsArray()
{
    const editor::SettingsArray a = settingsArray;
    editor::DeviceSettings next = deviceSettings;
    editor::ArrayToSettings(a, device::panelMount == 1, next);
    // The units item is looked up by the file's code before its 8-bit cut.
    editor::ShowSettingsOnPage(next, static_cast<std::int32_t>(std::trunc(a[1])), editor::PageContent{});
    editor::BuildSummary();
}

int LoadConfig(int, int, int event, void *, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    std::string path;
    if (FileSelectPopup(kConfigExtension, "Load Configuration File", false, &path, LastFolder()) !=
        VAL_EXISTING_FILE_SELECTED)
        return 0;
    RememberFolderOf(path);
    LoadConfigFile(path);
    return 0;
}

void LoadConfigFile(const std::string &path)
{
    editor::SettingsArray values{};
    if (!ReadSettingsFile(path, &values)) {
        ShowStatus("Error loading configuration file", STATUS_PLAIN);
        return;
    }
    settingsArray = values;
    ApplySettingsArray();
    SetCtrlVal(configPage, CONFIG_FILE_NAME, path);
    ShowStatus("Configuration file loaded successfully!", STATUS_PLAIN);
}

void LoadDroppedConfig(const std::string &path)
{
    // A drop is a press of the Load button: not while an operation holds it.
    int mode = 1;
    int dimmed = 0;
    GetInputMode(configPage, CONFIG_LOAD, &mode);
    GetCtrlAttribute(configPage, CONFIG_LOAD, ATTR_DIMMED, &dimmed);
    if (mode == 0 || dimmed != 0)
        return;
    LoadConfigFile(path);
}

int SaveConfig(int, int, int event, void *, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    std::string path;
    const int chosen = FileSelectPopup(kConfigExtension, "Save Configuration File", true, &path, LastFolder());
    if (chosen != VAL_EXISTING_FILE_SELECTED && chosen != VAL_NEW_FILE_SELECTED)
        return 0;
    RememberFolderOf(path);
    if (!WriteSettingsFile(path, settingsArray)) {
        ShowStatus("Error saving configuration file.", STATUS_PLAIN);
        return 0;
    }
    SetCtrlVal(configPage, CONFIG_FILE_NAME, path);
    ShowStatus("Configuration file saved successfully!", STATUS_PLAIN);
    return 0;
}

} // namespace files
