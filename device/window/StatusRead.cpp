#include "StatusRead.h"

#include "Detection.h"
#include "OperationLock.h"
#include "device/DeviceState.h"
#include "device/KnownMeterSettings.h"
#include "device/StatusReply.h"

#include "comms/CommandSet.h"
#include "comms/ProgramLink.h"
#include "editor/DeviceSettings.h"
#include "editor/window/InputPage.h"
#include "editor/window/Summary.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/StatusLine.h"

namespace device {

using namespace shell;
using editor::deviceSettings;

namespace {

void showDecimalRing(int inputClass, int decimalIndex)
{
    int count = 0;
    GetNumListItems(inputPage, INPUT_DECIMAL_RING, &count);
    if (inputClass != 0 && count <= 2) {
        InsertListItem(inputPage, INPUT_DECIMAL_RING, -1, "x.xx", 2);
        InsertListItem(inputPage, INPUT_DECIMAL_RING, -1, "x.xxx", 3);
    } else if (inputClass == 0 && count > 2) {
        DeleteListItem(inputPage, INPUT_DECIMAL_RING, 2, -1);
    }
    SetCtrlIndex(inputPage, INPUT_DECIMAL_RING, decimalIndex);  // a missing item keeps the choice
    deviceSettings.decimalPoint = decimalIndex;
}

// Moves the marking to the item of `code` in the tree of the class.  A code
// with no item keeps the marking and the item index (the record has the code).
void markUnits(int inputClass, std::int32_t code)
{
    const bool thermocouple = inputClass == 0;
    const int tree = thermocouple ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE;
    int found = -1;
    editor::unitsCodeWithoutItem = GetTreeItemFromTag(inputPage, tree, std::to_string(code), &found) < 0;
    if (editor::unitsCodeWithoutItem)
        return;
    editor::UnmarkUnitsItem(INPUT_TC_UNITS_TREE, editor::tcUnitsItem);
    editor::UnmarkUnitsItem(INPUT_UNITS_TREE, editor::unitsItem);
    editor::MarkUnitsItem(tree, found);
    (thermocouple ? editor::tcUnitsItem : editor::unitsItem) = found;
    SetActiveTreeItem(inputPage, tree, found);
}

void showRangePreset(int tree, int item)
{
    SetTreeItemAttribute(inputPage, tree, item, ATTR_SELECTED, 1);
    SetActiveTreeItem(inputPage, tree, item);
}

} // namespace

int ParseStatusReply()
{
    const auto values = ReadStatusValues(comms::replyBuffer(), panelMount != 0);
    if (!values)
        return 0;
    const StatusValues &v = *values;
    editor::DeviceSettings &s = deviceSettings;

    // The record takes the reply's values; the page follows, and until
    // ApplyInputClass has switched it, inputClass names the class it shows.
    const int shownClass = s.inputClass;
    ApplyStatusValues(v, s);
    s.inputClass = shownClass;

    SetCtrlIndex(inputPage, INPUT_CLASS_RING, v.inputClass);
    showDecimalRing(v.inputClass, v.decimalIndex);
    editor::ApplyInputClass(v.inputClass);
    s.inputClass = v.inputClass;

    markUnits(v.inputClass, v.unitsCode);
    const int tcControls[] = {INPUT_TC_OFFSET, INPUT_TC_TYPE, INPUT_TC_EXTRA};
    if (v.inputClass == 0) {
        if (v.hasThermocouple) {
            SetCtrlVal(inputPage, INPUT_TC_OFFSET, s.tcOffset);
            SetCtrlVal(inputPage, INPUT_TC_TYPE, s.tcType);
            for (int c : tcControls)
                SetCtrlAttribute(inputPage, c, ATTR_DIMMED, 0);
        }
    } else {
        for (int c : tcControls)
            SetCtrlAttribute(inputPage, c, ATTR_DIMMED, 1);
    }

    SetCtrlVal(inputPage, INPUT_ALARM_HIGH, double(s.alarmHigh));
    SetCtrlVal(inputPage, INPUT_ALARM_LOW, double(s.alarmLow));
    SetCtrlVal(inputPage, INPUT_HIGH_ALARM_ON, s.alarmHighOn);
    SetCtrlVal(inputPage, INPUT_LOW_ALARM_ON, s.alarmLowOn);
    if (v.hasScaling) {
        SetCtrlVal(inputPage, INPUT_SCALE_LOW, double(s.scaleLow));
        SetCtrlVal(inputPage, INPUT_SCALE_HIGH, double(s.scaleHigh));
    }
    SetCtrlVal(portPage, PORT_TALK_INTERVAL, int(s.talkInterval));
    if (v.hasDeadband)
        SetCtrlVal(inputPage, INPUT_DEADBAND, double(s.deadband));

    if (v.inputClass == 1) {
        SetCtrlVal(inputPage, INPUT_VRANGE_LOW, double(s.voltRangeLow));
        SetCtrlVal(inputPage, INPUT_VRANGE_HIGH, double(s.voltRangeHigh));
        showRangePreset(INPUT_VRANGE_TREE, 2);  // 0 to 10 V
    } else if (v.inputClass == 2) {
        SetCtrlVal(inputPage, INPUT_IRANGE_LOW, double(s.currRangeLow));
        SetCtrlVal(inputPage, INPUT_IRANGE_HIGH, double(s.currRangeHigh));
        showRangePreset(INPUT_IRANGE_TREE, 0);  // 0 to 20 mA
    }
    return 1;
}

int ReadStatus()
{
    if (deviceModel == 0 && !DetectDevice())
        return 0;
    ShowStatus("Reading status...", 0);
    const ActivePageLock lock;

    int result = 0;
    comms::SendCommand(comms::CMD_CK, 0);
    if (comms::ReadReply()) {
        if (!ParseStatusReply()) {
            ShowStatus("Incorrect Response or miscongigured Unit!", 0);
        } else {
            ShowStatus("Status read OK!", 0);
            RememberMeterSettings(deviceSettings);
            editor::BuildSummary();
            result = 1;
        }
    }
    return result;
}

int InputGet(int, int, int event, void *, int, int)
{
    if (event == EVENT_COMMIT)
        ReadStatus();
    return 0;
}

} // namespace device
