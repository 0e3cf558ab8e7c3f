// SPDX-License-Identifier: MIT
#include "ConfigFiles.h"

#include "files/SettingsFileIO.h"

#include "editor/DeviceSettings.h"
#include "editor/window/SettingsOnPage.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "shell/window/WindowState.h"
#include "texts/UserTexts.h"

#include <cmath>
#include <cstdint>

namespace files::window {

using namespace shell::runtime;

using namespace shell::window;

// Works on the array already in the model, so SetArray has to come first, as LoadConfigFile does
// it. The conversion starts from a copy of the current settings, so a field it does not write
// keeps its present value.
void ApplySettingsArray(shell::Session &s)
{
    const editor::SettingsArray a = s.model.Array();
    editor::DeviceSettings next = s.model.Settings();
    // Whether the meter is panel-mounted comes from the connection, not from the file.
    editor::ArrayToSettings(a, s.connection.meter.panelMount == 1, next);
    // The units item is looked up by the file's code before its 8-bit cut.
    editor::window::ShowSettingsOnPage(s, next, static_cast<std::int32_t>(std::trunc(a[1])),
                                       editor::window::PageContent{});
    s.model.Settle(); // the summary follows
}

int LoadConfig(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::string path;
    // Only an existing file goes on; any other answer leaves the settings and the remembered
    // folder as they were.
    if (FileSelectPopup(kConfigExtension, texts::Tr(texts::kLoadFileTitle), false, &path, LastFolder()) !=
        VAL_EXISTING_FILE_SELECTED)
        return 0;
    RememberFolderOf(path);
    LoadConfigFile(s, path);
    return 0;
}

void LoadConfigFile(shell::Session &s, const std::string &path)
{
    // Read into a local array first, so a failed read returns before the model is touched.
    editor::SettingsArray values{};
    if (!ReadSettingsFile(path, &values)) {
        ShowStatus(s.panels, texts::Tr(texts::kLoadError), STATUS_PLAIN);
        return;
    }
    s.model.SetArray(values);
    ApplySettingsArray(s);
    SetCtrlVal(s.panels.configPage, CONFIG_FILE_NAME, path);
    ShowStatus(s.panels, texts::Tr(texts::kLoaded), STATUS_PLAIN);
}

void LoadDroppedConfig(shell::Session &s, const std::string &path)
{
    // A drop is a press of the Load button: not while an operation holds it.
    int mode = 1;
    // Both start at the values of a usable button, so a drop is refused only when a query reports
    // otherwise.
    int dimmed = 0;
    GetInputMode(s.panels.configPage, CONFIG_LOAD, &mode);
    GetCtrlAttribute(s.panels.configPage, CONFIG_LOAD, ATTR_DIMMED, &dimmed);
    if (mode == 0 || dimmed != 0)
        return;
    LoadConfigFile(s, path);
}

int SaveConfig(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::string path;
    const int chosen = FileSelectPopup(kConfigExtension, texts::Tr(texts::kSaveFileTitle), true, &path, LastFolder());
    // Saving accepts a new name as well as an existing file, where LoadConfig takes only the
    // latter.
    if (chosen != VAL_EXISTING_FILE_SELECTED && chosen != VAL_NEW_FILE_SELECTED)
        return 0;
    RememberFolderOf(path);
    // What is written is the model's array. The file name on the page changes only after the write
    // succeeds, while the folder is remembered even if it fails.
    if (!WriteSettingsFile(path, s.model.Array())) {
        ShowStatus(s.panels, texts::Tr(texts::kSaveError), STATUS_PLAIN);
        return 0;
    }
    SetCtrlVal(s.panels.configPage, CONFIG_FILE_NAME, path);
    ShowStatus(s.panels, texts::Tr(texts::kSaved), STATUS_PLAIN);
    return 0;
}

} // namespace files::window
