// SPDX-License-Identifier: MIT
#include "FieldControls.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <bit>

namespace editor::window {

using device::Field;
using namespace shell::runtime;
using namespace shell::window;
using namespace texts;

namespace {

// ControlOf finds a row by the field's enum value, so the rows must keep the enum's order. A
// range's preset tree is named on its low row only, as both rows of a range are dimmed together.
const std::vector<FieldControl> kControls = {
    {Field::InputClass, INPUT_CLASS_RING, HeldAs::Ring, ShownWhen::Always},
    {Field::UnitsCode, INPUT_UNITS_TREE, HeldAs::Units, ShownWhen::Always},
    {Field::DecimalPoint, INPUT_DECIMAL_RING, HeldAs::Ring, ShownWhen::Always},
    {Field::AlarmHigh, INPUT_ALARM_HIGH, HeldAs::Value, ShownWhen::Always},
    {Field::AlarmLow, INPUT_ALARM_LOW, HeldAs::Value, ShownWhen::Always},
    {Field::AlarmLowOn, INPUT_LOW_ALARM_ON, HeldAs::Switch, ShownWhen::Always},
    {Field::AlarmHighOn, INPUT_HIGH_ALARM_ON, HeldAs::Switch, ShownWhen::Always},
    {Field::VoltRangeLow, INPUT_VRANGE_LOW, HeldAs::Value, ShownWhen::Range, INPUT_VRANGE_TREE},
    {Field::VoltRangeHigh, INPUT_VRANGE_HIGH, HeldAs::Value, ShownWhen::Range},
    {Field::CurrRangeLow, INPUT_IRANGE_LOW, HeldAs::Value, ShownWhen::Range, INPUT_IRANGE_TREE},
    {Field::CurrRangeHigh, INPUT_IRANGE_HIGH, HeldAs::Value, ShownWhen::Range},
    {Field::Deadband, INPUT_DEADBAND, HeldAs::Value, ShownWhen::Deadband},
    {Field::TcOffset, INPUT_TC_OFFSET, HeldAs::Value, ShownWhen::Thermocouple},
    {Field::ScaleLow, INPUT_SCALE_LOW, HeldAs::Value, ShownWhen::Scaling},
    {Field::ScaleHigh, INPUT_SCALE_HIGH, HeldAs::Value, ShownWhen::Scaling},
    {Field::TcType, INPUT_TC_TYPE, HeldAs::Own, ShownWhen::Thermocouple, INPUT_TC_EXTRA},
    {Field::TalkInterval, PORT_TALK_INTERVAL, HeldAs::Own, ShownWhen::Always},
};

} // namespace

const std::vector<FieldControl> &FieldControls()
{
    return kControls;
}

const FieldControl &ControlOf(device::Field field)
{
    // An index, not a search: a row out of order would return another field's control. at() throws
    // for a value beyond the last row.
    return kControls.at(size_t(field));
}

void DimFieldControls(int inputPage, const FieldControl &c, int dimmed)
{
    SetCtrlAttribute(inputPage, c.control, ATTR_DIMMED, dimmed);
    if (c.companion != NO_CONTROL)
        SetCtrlAttribute(inputPage, c.companion, ATTR_DIMMED, dimmed);
}

void DimForClass(int inputPage, int inputClass, bool panelMount, bool familyChange)
{
    for (const FieldControl &c : kControls) {
        const device::FieldInfo &info = device::Describe(c.field);
        const bool oneClass = std::has_single_bit(info.classes);
        // The scaling pair are the rows with two classes. Between voltage and current they stay as
        // they are; to or from thermocouple, `familyChange` lets them through.
        if (info.classes == editor::IN_EVERY_CLASS || (!oneClass && !familyChange))
            continue;
        // The bounds keep the shift defined. An unknown class carries nothing, so the controls
        // that get this far are dimmed.
        const bool ofClass = inputClass >= 0 && inputClass < editor::kClassCount && (info.classes & (1u << inputClass));
        // Skipped, not undimmed, so that what DimPanelMountFields dimmed on a standard meter stays
        // dimmed.
        if (ofClass && info.panelMountOnly && !panelMount)
            continue;
        DimFieldControls(inputPage, c, ofClass ? 0 : 1);
    }
}

void DimPanelMountFields(int inputPage)
{
    // One call lasts: DimForClass passes over the deadband, a field of every class, and never
    // undims the thermocouple pair on a standard meter.
    for (const FieldControl &c : kControls)
        if (device::Describe(c.field).panelMountOnly)
            DimFieldControls(inputPage, c, 1);
}

} // namespace editor::window
