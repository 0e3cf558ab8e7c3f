// SPDX-License-Identifier: MIT
#include "InputPage.h"

#include "FieldControls.h"

#include "editor/DeviceSettings.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

namespace editor::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

// The code comes from the item's tag, never from its position or label, so the index must belong
// to the tree passed with it.
std::uint8_t unitsCodeOf(int inputPage, int tree, int item)
{
    std::string tag;
    GetTreeItemTag(inputPage, tree, item, &tag);
    return UnitsCodeFromTag(tag.c_str());
}

} // namespace

// Works on a copy of the model's settings and stores it once at the end. The class ring and the
// tree indexes are read before the field loop, because reading the units field depends on both.
void LoadSettingsFromPage(shell::Session &session)
{
    DeviceSettings s = session.model.Settings();
    PageSelection &selection = session.selection;
    GetCtrlIndex(session.panels.inputPage, INPUT_VRANGE_TREE, &selection.voltRangeIndex);
    GetCtrlIndex(session.panels.inputPage, INPUT_IRANGE_TREE, &selection.currRangeIndex);
    GetCtrlIndex(session.panels.inputPage, INPUT_CLASS_RING, &s.inputClass);
    GetCtrlIndex(session.panels.inputPage, INPUT_DECIMAL_RING, &s.decimalPoint);
    GetCtrlVal(session.panels.portPage, PORT_TALK_INTERVAL, &s.talkInterval);
    GetCtrlIndex(session.panels.inputPage, INPUT_UNITS_TREE, &selection.unitsItem);
    GetCtrlIndex(session.panels.inputPage, INPUT_TC_UNITS_TREE, &selection.tcUnitsItem);
    // Must be cleared before the loop, or the Units case of ReadFieldFromPage would skip the tree
    // and leave the old code in place.
    selection.unitsCodeWithoutItem = false; // the page's own unit stands
    // The alarm switches start off whatever the page shows.
    for (const FieldControl &c : FieldControls())
        if (c.heldAs == HeldAs::Value || c.heldAs == HeldAs::Units)
            ReadFieldFromPage(session.panels.inputPage, selection, c.field, s);
    session.model.SetSettings(s);
}

void ReadFieldFromPage(int inputPage, const PageSelection &selection, device::Field field, DeviceSettings &s)
{
    const FieldControl &c = ControlOf(field);
    switch (c.heldAs) {
    case HeldAs::Ring: break; // kept current by the class ring and the decimal ring
    case HeldAs::Own: break;  // taken by the control's own callback
    case HeldAs::Units:
        if (selection.unitsCodeWithoutItem)
            break; // the code the meter (or file) gave, until the user picks a unit
        // Each tree has its own remembered item, and the class in `s` decides which one counts. A
        // caller must therefore set s.inputClass before asking for the units field.
        s.unitsCode = s.inputClass == CLASS_THERMOCOUPLE
                          ? unitsCodeOf(inputPage, INPUT_TC_UNITS_TREE, selection.tcUnitsItem)
                          : unitsCodeOf(inputPage, INPUT_UNITS_TREE, selection.unitsItem);
        break;
    case HeldAs::Value:
    case HeldAs::Switch:
        // The field's description holds a pointer to its member in DeviceSettings. Visiting it
        // lets GetCtrlVal write straight into that member with the member's own type.
        std::visit([&](auto member) { GetCtrlVal(inputPage, c.control, &(s.*member)); },
                   device::Describe(field).member);
        break;
    }
}

// The class stored in the model tells which layout is on the page, so it is compared before it is
// overwritten. Going from thermocouple to voltage swaps the whole layout, going from voltage to
// current only redoes the dimming, and choosing thermocouple while it is already shown does
// nothing.
void ApplyInputClass(shell::Session &s, int newClass)
{
    if (newClass > CLASS_THERMOCOUPLE) {
        if (s.model.Settings().inputClass == CLASS_THERMOCOUPLE)
            SwitchInputFamily(s, newClass);
        DimForClass(s.panels.inputPage, newClass, s.connection.meter.panelMount != 0, false);
        s.model.EditSettings([newClass](DeviceSettings &d) { d.inputClass = newClass; });
    } else if (s.model.Settings().inputClass != CLASS_THERMOCOUPLE) {
        SwitchInputFamily(s, newClass);
    }
}

// Swaps the visible units tree, redoes the dimming and sets the decimal ring. The changes are
// gathered in a copy, so the new class and its adjusted decimal index reach the model in one
// store.
void SwitchInputFamily(shell::Session &session, int newClass)
{
    DeviceSettings s = session.model.Settings();
    if (newClass == CLASS_THERMOCOUPLE) {
        SetCtrlAttribute(session.panels.inputPage, INPUT_UNITS_TREE, ATTR_VISIBLE, 0);
        SetCtrlAttribute(session.panels.inputPage, INPUT_TC_UNITS_TREE, ATTR_VISIBLE, 1);
        DimForClass(session.panels.inputPage, newClass, session.connection.meter.panelMount != 0, true);
        int count = 0;
        GetNumListItems(session.panels.inputPage, INPUT_DECIMAL_RING, &count);
        // Thermocouples keep only the first two decimal choices, so everything from index 2 to the
        // end goes. When showDecimalRing has already shortened the ring, the count is 2 and
        // nothing is deleted.
        if (count > 2)
            DeleteListItem(session.panels.inputPage, INPUT_DECIMAL_RING, 2, -1);
        // Keeps the index on an item that still exists: 3 or 2 becomes 1, while 0 and 1 stay as
        // they are.
        if (s.decimalPoint >= 1)
            s.decimalPoint = 1;
        SetCtrlIndex(session.panels.inputPage, INPUT_DECIMAL_RING, s.decimalPoint);
    } else {
        SetCtrlAttribute(session.panels.inputPage, INPUT_UNITS_TREE, ATTR_VISIBLE, 1);
        SetCtrlAttribute(session.panels.inputPage, INPUT_TC_UNITS_TREE, ATTR_VISIBLE, 0);
        DimForClass(session.panels.inputPage, newClass, session.connection.meter.panelMount != 0, true);
        // No items are added here. When ShowSettingsOnPage leads here, showDecimalRing has already
        // put back the choices at 2 and 3, so such an index finds its item.
        SetCtrlIndex(session.panels.inputPage, INPUT_DECIMAL_RING, s.decimalPoint);
    }
    s.inputClass = newClass;
    session.model.SetSettings(s);
}

// Does not clear an earlier mark; markUnits unmarks the remembered items of both trees before
// calling this.
void MarkUnitsItem(int inputPage, int tree, int item)
{
    SetTreeItemAttribute(inputPage, tree, item, ATTR_LABEL_BGCOLOR, VAL_DK_RED);
    SetTreeItemAttribute(inputPage, tree, item, ATTR_LABEL_COLOR, VAL_WHITE);
    SetTreeItemAttribute(inputPage, tree, item, ATTR_SELECTED, 1);
}

// Resets the two colours only and leaves ATTR_SELECTED as it was.
void UnmarkUnitsItem(int inputPage, int tree, int item)
{
    SetTreeItemAttribute(inputPage, tree, item, ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT);
    SetTreeItemAttribute(inputPage, tree, item, ATTR_LABEL_COLOR, VAL_BLACK);
}

// Stores the ring's index itself as the decimal point at each commit, which is why
// ReadFieldFromPage has nothing to do for that field.
int DecimalSlide(int panel, int control, int event, void *callbackData, int, int)
{
    shell::Session &s = shell::SessionOf(callbackData);
    if (event == EVENT_COMMIT)
        s.model.EditSettings([panel, control](DeviceSettings &d) { GetCtrlIndex(panel, control, &d.decimalPoint); });
    return 0;
}

int InputTree(int panel, int control, int event, void *callbackData, int, int)
{
    shell::Session &s = shell::SessionOf(callbackData);
    if (event != EVENT_COMMIT)
        return 0;
    GetCtrlIndex(panel, control, &s.selection.unitsItem);
    int parent = -1;
    GetTreeItemParent(panel, control, s.selection.unitsItem, &parent);
    // Headings and units share one run of indexes, and a heading has no parent. A click on a
    // heading at index 5 therefore moves on to 6, its first unit.
    if (parent < 0)
        s.selection.unitsItem += 1; // a group heading stands for its first unit
    SetTreeItemAttribute(panel, control, s.selection.unitsItem, ATTR_SELECTED, 1);
    const std::uint8_t code = unitsCodeOf(s.panels.inputPage, control, s.selection.unitsItem);
    s.model.EditSettings([code](DeviceSettings &d) { d.unitsCode = code; });
    // From here on the picked item's code counts again, so ReadFieldFromPage no longer holds on to
    // a code that had no item.
    s.selection.unitsCodeWithoutItem = false;
    return 0;
}

// Takes the committed index as it stands, without the heading step of InputTree, and keeps it in
// tcUnitsItem so the other tree's choice survives a change of class.
int InputTree2(int panel, int control, int event, void *callbackData, int, int)
{
    shell::Session &s = shell::SessionOf(callbackData);
    if (event != EVENT_COMMIT)
        return 0;
    GetCtrlIndex(panel, control, &s.selection.tcUnitsItem);
    SetTreeItemAttribute(panel, control, s.selection.tcUnitsItem, ATTR_SELECTED, 1);
    const std::uint8_t code = unitsCodeOf(s.panels.inputPage, control, s.selection.tcUnitsItem);
    s.model.EditSettings([code](DeviceSettings &d) { d.unitsCode = code; });
    s.selection.unitsCodeWithoutItem = false;
    return 0;
}

namespace {

// A range preset tree: the chosen index, its mark, and the preset's values
// in the two range controls (other indexes leave them alone).
void choosePreset(int panel, int tree, int *index, const float (*presets)[2], int presetCount, int lowControl,
                  int highControl)
{
    GetCtrlIndex(panel, tree, index);
    SetTreeItemAttribute(panel, tree, *index, ATTR_SELECTED, 1);
    // The index has already been stored and selected by now, so an index outside the table still
    // becomes the remembered choice.
    if (*index >= 0 && *index < presetCount) {
        // Only the controls change; the model's range settings are not edited here.
        SetCtrlVal(panel, lowControl, double(presets[*index][0]));
        SetCtrlVal(panel, highControl, double(presets[*index][1]));
    }
}

} // namespace

int VoltageRange(int panel, int control, int event, void *callbackData, int, int)
{
    shell::Session &s = shell::SessionOf(callbackData);
    // Rows follow the order of the tree's items, so index 2 gives 0 to 10. kVoltPreset in
    // SettingsOnPage.cpp relies on that order, and the count passed below must match the number of
    // rows.
    static const float kPresets[][2] = {{0.0f, 1.0f}, {0.0f, 5.0f}, {0.0f, 10.0f}};
    if (event == EVENT_COMMIT)
        choosePreset(panel, control, &s.selection.voltRangeIndex, kPresets, 3, INPUT_VRANGE_LOW, INPUT_VRANGE_HIGH);
    return 0;
}

int CurrentRange(int panel, int control, int event, void *callbackData, int, int)
{
    shell::Session &s = shell::SessionOf(callbackData);
    // Index 0 gives 0 to 20, the row kCurrentPreset stands for, and index 1 gives 4 to 20.
    static const float kPresets[][2] = {{0.0f, 20.0f}, {4.0f, 20.0f}};
    if (event == EVENT_COMMIT)
        choosePreset(panel, control, &s.selection.currRangeIndex, kPresets, 2, INPUT_IRANGE_LOW, INPUT_IRANGE_HIGH);
    return 0;
}

} // namespace editor::window
