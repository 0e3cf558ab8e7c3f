#include "ConfigFiles.h"

#include "files/SettingsFileIO.h"

#include "device/DeviceState.h"
#include "editor/DeviceSettings.h"
#include "editor/window/InputPage.h"
#include "editor/window/Summary.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/runtime/Runtime.h"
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
    editor::DeviceSettings &s = deviceSettings;
    const editor::SettingsArray a = settingsArray;
    const int shownClass = s.inputClass;
    const int oldUnitsItem = editor::unitsItem;
    const int oldTcUnitsItem = editor::tcUnitsItem;

    editor::ArrayToSettings(a, device::panelMount == 1, s);
    // The units item is looked up by the file's code before its 8-bit cut.
    const bool thermocouple = s.inputClass == 0;
    editor::unitsCodeWithoutItem =
        GetTreeItemFromTag(inputPage, thermocouple ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE,
                           std::to_string(static_cast<std::int32_t>(std::trunc(a[1]))),
                           thermocouple ? &editor::tcUnitsItem : &editor::unitsItem) < 0;

    editor::BuildSummary();

    editor::voltRangeIndex = 2;
    editor::currRangeIndex = 0;
    SetTreeItemAttribute(inputPage, INPUT_VRANGE_TREE, 2, ATTR_SELECTED, 1);
    SetActiveTreeItem(inputPage, INPUT_VRANGE_TREE, 2);
    SetTreeItemAttribute(inputPage, INPUT_IRANGE_TREE, 0, ATTR_SELECTED, 1);
    SetActiveTreeItem(inputPage, INPUT_IRANGE_TREE, 0);

    const int fileClass = s.inputClass;
    SetCtrlIndex(inputPage, INPUT_CLASS_RING, fileClass);
    s.inputClass = shownClass;
    editor::ApplyInputClass(fileClass);

    SetCtrlVal(inputPage, INPUT_TC_TYPE, s.tcType);
    SetCtrlVal(inputPage, INPUT_TC_OFFSET, s.tcOffset);
    SetCtrlVal(inputPage, INPUT_DEADBAND, double(s.deadband));
    SetCtrlIndex(inputPage, INPUT_DECIMAL_RING, s.decimalPoint);
    SetCtrlVal(inputPage, INPUT_VRANGE_HIGH, double(s.voltRangeHigh));
    SetCtrlVal(inputPage, INPUT_VRANGE_LOW, double(s.voltRangeLow));
    SetCtrlVal(inputPage, INPUT_IRANGE_HIGH, double(s.currRangeHigh));
    SetCtrlVal(inputPage, INPUT_IRANGE_LOW, double(s.currRangeLow));
    SetCtrlVal(inputPage, INPUT_ALARM_HIGH, double(s.alarmHigh));
    SetCtrlVal(inputPage, INPUT_ALARM_LOW, double(s.alarmLow));
    SetCtrlVal(inputPage, INPUT_HIGH_ALARM_ON, s.alarmHighOn);
    SetCtrlVal(inputPage, INPUT_LOW_ALARM_ON, s.alarmLowOn);
    SetCtrlVal(inputPage, INPUT_SCALE_HIGH, double(s.scaleHigh));
    SetCtrlVal(inputPage, INPUT_SCALE_LOW, double(s.scaleLow));
    SetCtrlVal(portPage, PORT_TALK_INTERVAL, int(s.talkInterval));

    editor::UnmarkUnitsItem(INPUT_TC_UNITS_TREE, oldTcUnitsItem);
    editor::UnmarkUnitsItem(INPUT_UNITS_TREE, oldUnitsItem);
    const int tree = s.inputClass == 0 ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE;
    const int item = s.inputClass == 0 ? editor::tcUnitsItem : editor::unitsItem;
    if (!editor::unitsCodeWithoutItem) {  // no item stands for the file's code
        editor::MarkUnitsItem(tree, item);
        SetActiveTreeItem(inputPage, tree, item);
    }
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
        ShowStatus("Error loading configuration file", 0);
        return;
    }
    settingsArray = values;
    ApplySettingsArray();
    SetCtrlVal(configPage, CONFIG_FILE_NAME, path);
    ShowStatus("Configuration file loaded successfully!", 0);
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
        ShowStatus("Error saving configuration file.", 0);
        return 0;
    }
    SetCtrlVal(configPage, CONFIG_FILE_NAME, path);
    ShowStatus("Configuration file saved successfully!", 0);
    return 0;
}

} // namespace files
