// SPDX-License-Identifier: MIT
#include "FieldControls.h"

#include "shell/window/ControlNames.h"

namespace editor::window {

using device::Field;
using namespace shell::window;
using namespace texts;

namespace {

const std::vector<FieldControl> kControls = {
    {Field::InputClass, INPUT_CLASS_RING, HeldAs::Ring, ShownWhen::Always, {nullptr}},
    {Field::UnitsCode, INPUT_UNITS_TREE, HeldAs::Units, ShownWhen::Always, {nullptr}},
    {Field::DecimalPoint, INPUT_DECIMAL_RING, HeldAs::Ring, ShownWhen::Always, {nullptr}},
    {Field::AlarmHigh, INPUT_ALARM_HIGH, HeldAs::Value, ShownWhen::Always, kPageAlarmHigh},
    {Field::AlarmLow, INPUT_ALARM_LOW, HeldAs::Value, ShownWhen::Always, kPageAlarmLow},
    {Field::AlarmLowOn, INPUT_LOW_ALARM_ON, HeldAs::Switch, ShownWhen::Always, {nullptr}},
    {Field::AlarmHighOn, INPUT_HIGH_ALARM_ON, HeldAs::Switch, ShownWhen::Always, {nullptr}},
    {Field::VoltRangeLow, INPUT_VRANGE_LOW, HeldAs::Value, ShownWhen::Range, kPageVoltRangeLow},
    {Field::VoltRangeHigh, INPUT_VRANGE_HIGH, HeldAs::Value, ShownWhen::Range, kPageVoltRangeHigh},
    {Field::CurrRangeLow, INPUT_IRANGE_LOW, HeldAs::Value, ShownWhen::Range, kPageCurrRangeLow},
    {Field::CurrRangeHigh, INPUT_IRANGE_HIGH, HeldAs::Value, ShownWhen::Range, kPageCurrRangeHigh},
    {Field::Deadband, INPUT_DEADBAND, HeldAs::Value, ShownWhen::Deadband, kPageDeadband},
    {Field::TcOffset, INPUT_TC_OFFSET, HeldAs::Value, ShownWhen::Thermocouple, kPageTcOffset},
    {Field::ScaleLow, INPUT_SCALE_LOW, HeldAs::Value, ShownWhen::Scaling, kPageScaleLow},
    {Field::ScaleHigh, INPUT_SCALE_HIGH, HeldAs::Value, ShownWhen::Scaling, kPageScaleHigh},
    {Field::TcType, INPUT_TC_TYPE, HeldAs::Own, ShownWhen::Thermocouple, {nullptr}},
    {Field::TalkInterval, PORT_TALK_INTERVAL, HeldAs::Own, ShownWhen::Always, {nullptr}},
};

} // namespace

const std::vector<FieldControl> &FieldControls()
{
    return kControls;
}

const FieldControl &ControlOf(device::Field field)
{
    return kControls.at(size_t(field));
}

} // namespace editor::window
