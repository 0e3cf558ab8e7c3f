// SPDX-License-Identifier: MIT
#include "WriteSequence.h"

#include "Exchange.h"
#include "SettingsFields.h"

#include "comms/CommandSet.h"

#include <algorithm>

namespace device {

using namespace comms;

// Builds the steps from the field table, in its order, for the fields a configuration write sets.
// RunWriteSequence sends them; the preview and the history comparison walk the same list, so a
// change here shows in all three.
std::vector<WriteStep> WriteSequence(int inputClass, bool panelMount)
{
    // The class is used as an index into `commands` below, so it must be in range first.
    const bool known = inputClass >= 0 && inputClass < editor::kClassCount;
    std::vector<WriteStep> steps;
    for (const FieldInfo &info : FieldTable()) {
        if (info.setBy != SetBy::ConfigurationWrite)
            continue;
        const editor::ClassCommand *command = nullptr;
        if (known) {
            if (MeterReports(info.field, inputClass, panelMount))
                command = &info.commands[size_t(inputClass)];
        } else if (info.classes == editor::IN_EVERY_CLASS && !info.panelMountOnly &&
                   std::all_of(info.commands.begin(), info.commands.end(),
                               [&](const editor::ClassCommand &c) { return c.on == info.commands[0].on; })) {
            // A class the meter does not name takes only what neither the
            // class nor the kind of meter decides: the class and the units.
            command = &info.commands[0];
        }
        // Still null when the field does not apply, which leaves it out of the write.
        if (command)
            steps.push_back({command->on, command->off, info.field, info.panelMountOnly});
    }
    return steps;
}

int StepCommand(const WriteStep &step, const editor::DeviceSettings &s)
{
    // A nonzero off command marks a switch: value 0 picks the off command, any other value the on
    // command.
    if (step.offCommand != 0 && FieldValue(step.field, s) == 0)
        return step.offCommand;
    return step.command;
}

float StepValue(const WriteStep &step, const editor::DeviceSettings &s)
{
    // A switch is told by the choice of command alone, so its value goes out as 0.
    return step.offCommand != 0 ? 0.0f : float(FieldValue(step.field, s));
}

const char *StepExpectedText(const WriteStep &step, const editor::DeviceSettings &s)
{
    // A command added to the field table also needs an entry in the command set, as its expected
    // text comes from there.
    return FindCommand(StepCommand(step, s))->ack;
}

WriteOutcome RunWriteSequence(comms::Link &link, editor::DeviceSettings &s, bool panelMount, const WriteHooks &hooks)
{
    bool incomplete = false;
    // The class decides the sequence; it is not among the refreshed fields.
    for (const WriteStep &step : WriteSequence(s.inputClass, panelMount)) {
        // Asked only between steps, so an exchange is not cut short; steps already sent are not
        // undone.
        if (hooks.stopBefore && hooks.stopBefore())
            return WriteOutcome::Stopped;
        // Must run before the command and value are worked out below: the hook may change `s`, and
        // the changed value is what gets sent.
        if (hooks.beforeStep)
            hooks.beforeStep(step.field, s);
        const ExchangeResult result =
            Exchange(link, StepCommand(step, s), StepValue(step, s), StepExpectedText(step, s));
        // Called for every result, including the NoReply that ends the write.
        if (hooks.afterStep)
            hooks.afterStep(step, result);
        switch (result) {
        case ExchangeResult::NoReply: return WriteOutcome::NoReply;
        // A reply without its text does not stop the write: the later steps are still sent, and
        // the outcome is Incomplete unless the write ends early.
        case ExchangeResult::MissingText: incomplete = true; break;
        case ExchangeResult::Ok: break;
        }
    }
    return incomplete ? WriteOutcome::Incomplete : WriteOutcome::Complete;
}

WriteOutcome RunWriteSequence(comms::Link &link, editor::DeviceSettings &s, bool panelMount,
                              const std::function<void(Field, editor::DeviceSettings &)> &beforeStep)
{
    // The two empty hooks are skipped by the tests in the loop.
    return RunWriteSequence(link, s, panelMount, WriteHooks{beforeStep, {}, {}});
}

} // namespace device
