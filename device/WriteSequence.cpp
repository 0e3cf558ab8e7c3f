// SPDX-License-Identifier: MIT
#include "WriteSequence.h"

#include "Exchange.h"
#include "SettingsFields.h"

#include "comms/CommandSet.h"

namespace device {

using namespace comms;

namespace {

// Which kind of meter carries a field is the field table's to say.
const WriteStep kCommon[] = {
    {CMD_IP, 0, Field::InputClass},
    {CMD_EU, 0, Field::UnitsCode},
};

const WriteStep kThermocouple[] = {
    {CMD_DPT, 0, Field::DecimalPoint},       {CMD_ATH, 0, Field::AlarmHigh},           {CMD_ATL, 0, Field::AlarmLow},
    {CMD_LATE, CMD_LATD, Field::AlarmLowOn}, {CMD_HATE, CMD_HATD, Field::AlarmHighOn}, {CMD_AOD, 0, Field::Deadband},
    {CMD_TOF, 0, Field::TcOffset},
};

const WriteStep kVoltage[] = {
    {CMD_DPV, 0, Field::DecimalPoint},
    {CMD_AVH, 0, Field::AlarmHigh},
    {CMD_AVL, 0, Field::AlarmLow},
    {CMD_LAVE, CMD_LAVD, Field::AlarmLowOn},
    {CMD_HAVE, CMD_HAVD, Field::AlarmHighOn},
    {CMD_R1L, 0, Field::VoltRangeLow},
    {CMD_R1H, 0, Field::VoltRangeHigh},
    {CMD_AOD, 0, Field::Deadband},
    {CMD_RVL, 0, Field::ScaleLow},
    {CMD_RVH, 0, Field::ScaleHigh},
};

const WriteStep kCurrent[] = {
    {CMD_DPC, 0, Field::DecimalPoint},
    {CMD_ACH, 0, Field::AlarmHigh},
    {CMD_ACL, 0, Field::AlarmLow},
    {CMD_LACE, CMD_LACD, Field::AlarmLowOn},
    {CMD_HACE, CMD_HACD, Field::AlarmHighOn},
    {CMD_R2L, 0, Field::CurrRangeLow},
    {CMD_R2H, 0, Field::CurrRangeHigh},
    {CMD_AOD, 0, Field::Deadband},
    {CMD_RCL, 0, Field::ScaleLow},
    {CMD_RCH, 0, Field::ScaleHigh},
};

} // namespace

std::vector<WriteStep> WriteSequence(int inputClass, bool panelMount)
{
    std::vector<WriteStep> steps(std::begin(kCommon), std::end(kCommon));
    std::span<const WriteStep> classSteps;
    switch (inputClass) {
    case editor::CLASS_THERMOCOUPLE: classSteps = kThermocouple; break;
    case editor::CLASS_VOLTAGE: classSteps = kVoltage; break;
    case editor::CLASS_CURRENT: classSteps = kCurrent; break;
    default: break;
    }
    for (WriteStep step : classSteps) {
        step.panelMountOnly = Describe(step.field).panelMountOnly;
        if (panelMount || !step.panelMountOnly)
            steps.push_back(step);
    }
    return steps;
}

int StepCommand(const WriteStep &step, const editor::DeviceSettings &s)
{
    if (step.offCommand != 0 && FieldValue(step.field, s) == 0)
        return step.offCommand;
    return step.command;
}

float StepValue(const WriteStep &step, const editor::DeviceSettings &s)
{
    return step.offCommand != 0 ? 0.0f : float(FieldValue(step.field, s));
}

const char *StepExpectedText(const WriteStep &step, const editor::DeviceSettings &s)
{
    return FindCommand(StepCommand(step, s))->ack;
}

WriteOutcome RunWriteSequence(comms::Link &link, editor::DeviceSettings &s, bool panelMount, const WriteHooks &hooks)
{
    bool incomplete = false;
    // The class decides the sequence; it is not among the refreshed fields.
    for (const WriteStep &step : WriteSequence(s.inputClass, panelMount)) {
        if (hooks.stopBefore && hooks.stopBefore())
            return WriteOutcome::Stopped;
        if (hooks.beforeStep)
            hooks.beforeStep(step.field, s);
        const ExchangeResult result =
            Exchange(link, StepCommand(step, s), StepValue(step, s), StepExpectedText(step, s));
        if (hooks.afterStep)
            hooks.afterStep(step, result);
        switch (result) {
        case ExchangeResult::NoReply: return WriteOutcome::NoReply;
        case ExchangeResult::MissingText: incomplete = true; break;
        case ExchangeResult::Ok: break;
        }
    }
    return incomplete ? WriteOutcome::Incomplete : WriteOutcome::Complete;
}

WriteOutcome RunWriteSequence(comms::Link &link, editor::DeviceSettings &s, bool panelMount,
                              const std::function<void(Field, editor::DeviceSettings &)> &beforeStep)
{
    return RunWriteSequence(link, s, panelMount, WriteHooks{beforeStep, {}, {}});
}

} // namespace device
