#include "SettingsOnPage.h"

#include "InputPage.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <string>

namespace editor::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

// The thermocouple class offers two decimal places, the others four.
void showDecimalRing(int inputClass, int decimalIndex)
{
    int count = 0;
    GetNumListItems(inputPage, INPUT_DECIMAL_RING, &count);
    if (inputClass != CLASS_THERMOCOUPLE && count <= 2) {
        InsertListItem(inputPage, INPUT_DECIMAL_RING, -1, "x.xx", 2);
        InsertListItem(inputPage, INPUT_DECIMAL_RING, -1, "x.xxx", 3);
    } else if (inputClass == CLASS_THERMOCOUPLE && count > 2) {
        DeleteListItem(inputPage, INPUT_DECIMAL_RING, 2, -1);
    }
    SetCtrlIndex(inputPage, INPUT_DECIMAL_RING, decimalIndex); // a missing item keeps the choice
}

// Moves the marking to the item of `code` in the class's tree.  A code no
// item carries leaves no item marked and the item indexes as they were.
void markUnits(PageSelection &selection, int inputClass, std::int32_t code)
{
    const bool thermocouple = inputClass == CLASS_THERMOCOUPLE;
    const int tree = thermocouple ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE;
    UnmarkUnitsItem(INPUT_TC_UNITS_TREE, selection.tcUnitsItem);
    UnmarkUnitsItem(INPUT_UNITS_TREE, selection.unitsItem);
    int found = -1;
    selection.unitsCodeWithoutItem = GetTreeItemFromTag(inputPage, tree, std::to_string(code), &found) < 0;
    if (selection.unitsCodeWithoutItem)
        return;
    (thermocouple ? selection.tcUnitsItem : selection.unitsItem) = found;
    MarkUnitsItem(tree, found);
    SetActiveTreeItem(inputPage, tree, found);
}

// The preset a shown range is taken to come from: 0 to 10 V, 0 to 20 mA.
constexpr int kVoltPreset = 2;
constexpr int kCurrentPreset = 0;

void selectPreset(int tree, int item, int *index)
{
    *index = item;
    SetTreeItemAttribute(inputPage, tree, item, ATTR_SELECTED, 1);
    SetActiveTreeItem(inputPage, tree, item);
}

} // namespace

void ShowSettingsOnPage(shell::Session &session, const DeviceSettings &next, std::int32_t unitsCode,
                        const PageContent &content)
{
    DeviceSettings &s = session.deviceSettings;
    const int shownClass = s.inputClass;
    s = next;
    s.inputClass = shownClass; // ApplyInputClass switches from the class shown

    SetCtrlIndex(inputPage, INPUT_CLASS_RING, next.inputClass);
    showDecimalRing(next.inputClass, next.decimalPoint);
    ApplyInputClass(session, next.inputClass);
    s.inputClass = next.inputClass;
    markUnits(session.selection, next.inputClass, unitsCode);

    if (content.thermocouple) {
        SetCtrlVal(inputPage, INPUT_TC_OFFSET, s.tcOffset);
        SetCtrlVal(inputPage, INPUT_TC_TYPE, s.tcType);
        if (s.inputClass == CLASS_THERMOCOUPLE && session.meter.panelMount) // only a panel mount has them
            for (int c : {INPUT_TC_OFFSET, INPUT_TC_TYPE, INPUT_TC_EXTRA})
                SetCtrlAttribute(inputPage, c, ATTR_DIMMED, 0);
    }
    SetCtrlVal(inputPage, INPUT_ALARM_HIGH, double(s.alarmHigh));
    SetCtrlVal(inputPage, INPUT_ALARM_LOW, double(s.alarmLow));
    SetCtrlVal(inputPage, INPUT_HIGH_ALARM_ON, s.alarmHighOn);
    SetCtrlVal(inputPage, INPUT_LOW_ALARM_ON, s.alarmLowOn);
    if (content.scaling) {
        SetCtrlVal(inputPage, INPUT_SCALE_LOW, double(s.scaleLow));
        SetCtrlVal(inputPage, INPUT_SCALE_HIGH, double(s.scaleHigh));
    }
    if (content.deadband)
        SetCtrlVal(inputPage, INPUT_DEADBAND, double(s.deadband));
    SetCtrlVal(portPage, PORT_TALK_INTERVAL, int(s.talkInterval));

    if (content.everyRange || s.inputClass == CLASS_VOLTAGE) {
        SetCtrlVal(inputPage, INPUT_VRANGE_LOW, double(s.voltRangeLow));
        SetCtrlVal(inputPage, INPUT_VRANGE_HIGH, double(s.voltRangeHigh));
        selectPreset(INPUT_VRANGE_TREE, kVoltPreset, &session.selection.voltRangeIndex);
    }
    if (content.everyRange || s.inputClass == CLASS_CURRENT) {
        SetCtrlVal(inputPage, INPUT_IRANGE_LOW, double(s.currRangeLow));
        SetCtrlVal(inputPage, INPUT_IRANGE_HIGH, double(s.currRangeHigh));
        selectPreset(INPUT_IRANGE_TREE, kCurrentPreset, &session.selection.currRangeIndex);
    }
}

} // namespace editor::window
