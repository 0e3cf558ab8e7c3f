// SPDX-License-Identifier: MIT
#include "SettingsOnPage.h"

#include "FieldControls.h"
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
void showDecimalRing(int inputPage, int inputClass, int decimalIndex)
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
void markUnits(int inputPage, PageSelection &selection, int inputClass, std::int32_t code)
{
    const bool thermocouple = inputClass == CLASS_THERMOCOUPLE;
    const int tree = thermocouple ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE;
    UnmarkUnitsItem(inputPage, INPUT_TC_UNITS_TREE, selection.tcUnitsItem);
    UnmarkUnitsItem(inputPage, INPUT_UNITS_TREE, selection.unitsItem);
    int found = -1;
    selection.unitsCodeWithoutItem = GetTreeItemFromTag(inputPage, tree, std::to_string(code), &found) < 0;
    if (selection.unitsCodeWithoutItem)
        return;
    (thermocouple ? selection.tcUnitsItem : selection.unitsItem) = found;
    MarkUnitsItem(inputPage, tree, found);
    SetActiveTreeItem(inputPage, tree, found);
}

// The preset a shown range is taken to come from: 0 to 10 V, 0 to 20 mA.
constexpr int kVoltPreset = 2;
constexpr int kCurrentPreset = 0;

void selectPreset(int inputPage, int tree, int item, int *index)
{
    *index = item;
    SetTreeItemAttribute(inputPage, tree, item, ATTR_SELECTED, 1);
    SetActiveTreeItem(inputPage, tree, item);
}

// Whether a source with `content` puts the field on the page.
bool shown(const FieldControl &c, const PageContent &content, int inputClass)
{
    switch (c.shownWhen) {
    case ShownWhen::Always: return true;
    case ShownWhen::Thermocouple: return content.thermocouple;
    case ShownWhen::Scaling: return content.scaling;
    case ShownWhen::Deadband: return content.deadband;
    case ShownWhen::Range:
        return content.everyRange ||
               (inputClass >= 0 && inputClass < 32 && (device::Describe(c.field).classes & (1u << inputClass)) != 0);
    }
    return false;
}

// Numbers go to the controls as double, switches and whole numbers as int.
void showValue(int inputPage, int control, float value)
{
    SetCtrlVal(inputPage, control, double(value));
}
void showValue(int inputPage, int control, std::int32_t value)
{
    SetCtrlVal(inputPage, control, int(value));
}
void showValue(int inputPage, int control, std::uint8_t value)
{
    SetCtrlVal(inputPage, control, int(value));
}

} // namespace

void ShowSettingsOnPage(shell::Session &session, const DeviceSettings &next, std::int32_t unitsCode,
                        const PageContent &content)
{
    const int inputPage = session.panels.inputPage;
    DeviceSettings taken = next;
    taken.inputClass = session.model.Settings().inputClass; // ApplyInputClass switches from the class shown
    session.model.SetSettings(taken);

    SetCtrlIndex(inputPage, INPUT_CLASS_RING, next.inputClass);
    showDecimalRing(inputPage, next.inputClass, next.decimalPoint);
    ApplyInputClass(session, next.inputClass);
    session.model.EditSettings([&next](DeviceSettings &d) { d.inputClass = next.inputClass; });
    const DeviceSettings &s = session.model.Settings();
    markUnits(inputPage, session.selection, next.inputClass, unitsCode);

    for (const FieldControl &c : FieldControls())
        if ((c.heldAs == HeldAs::Value || c.heldAs == HeldAs::Switch) && shown(c, content, s.inputClass))
            std::visit([&](auto member) { showValue(inputPage, c.control, s.*member); },
                       device::Describe(c.field).member);
    if (content.thermocouple) {
        SetCtrlVal(inputPage, INPUT_TC_TYPE, s.tcType);
        // The class's own panel-mount fields, where the meter has them.
        for (const FieldControl &c : FieldControls())
            if (device::Describe(c.field).panelMountOnly && device::Describe(c.field).classes != IN_EVERY_CLASS &&
                device::MeterReports(c.field, s.inputClass, session.connection.meter.panelMount != 0))
                DimFieldControls(inputPage, c, 0);
    }
    SetCtrlVal(session.panels.portPage, PORT_TALK_INTERVAL, int(s.talkInterval));

    // A shown range is taken to come from its class's usual preset.
    if (content.everyRange || s.inputClass == CLASS_VOLTAGE)
        selectPreset(inputPage, INPUT_VRANGE_TREE, kVoltPreset, &session.selection.voltRangeIndex);
    if (content.everyRange || s.inputClass == CLASS_CURRENT)
        selectPreset(inputPage, INPUT_IRANGE_TREE, kCurrentPreset, &session.selection.currRangeIndex);
}

} // namespace editor::window
