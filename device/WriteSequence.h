// SPDX-License-Identifier: MIT
// The commands of a configuration write, as data: the fields the field
// table has the write set for the class, in the table's order, each with
// its class's command.  The window and the command line run the same
// sequence.
#pragma once

#include "Exchange.h"

#include "comms/SerialLink.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsFields.h"

#include <functional>
#include <vector>

namespace device {

// A setting of the field table; the write's steps send those it sets, the
// type and the talk interval have commands of their own.
using editor::Field;

struct WriteStep {
    int command;    // sent with the field's value
    int offCommand; // for an alarm switch: sent instead when the field is 0
    Field field;
    bool panelMountOnly = false; // from the field's row
};

// The steps for a class and a kind of meter, panel-mount-only steps left
// out on a standard meter: 9 or 7 for thermocouple, 12 or 11 for voltage
// and current.  Only the two common steps for any other class.
std::vector<WriteStep> WriteSequence(int inputClass, bool panelMount);

// What goes on the wire for a step: the command and its argument.
int StepCommand(const WriteStep &step, const editor::DeviceSettings &s);
float StepValue(const WriteStep &step, const editor::DeviceSettings &s);
// The text the reply must contain.
const char *StepExpectedText(const WriteStep &step, const editor::DeviceSettings &s);

enum class WriteOutcome {
    Complete,   // every reply carried its text
    Incomplete, // every reply came, at least one without its text
    NoReply,    // a reply did not come: the sequence stopped there
    Stopped,    // the caller asked to stop: nothing more was sent
};

// What a caller may do while a write runs; every hook is optional.
struct WriteHooks {
    // May refresh the step's field (the window reads it from its control)
    // just before its own exchange.
    std::function<void(Field, editor::DeviceSettings &)> beforeStep;
    // Asked before each step: true ends the sequence before that step.
    std::function<bool()> stopBefore;
    // Told how each step's exchange ended.
    std::function<void(const WriteStep &, ExchangeResult)> afterStep;
};

// Runs the sequence over `link`.
WriteOutcome RunWriteSequence(comms::Link &link, editor::DeviceSettings &s, bool panelMount, const WriteHooks &hooks);
WriteOutcome RunWriteSequence(comms::Link &link, editor::DeviceSettings &s, bool panelMount,
                              const std::function<void(Field, editor::DeviceSettings &)> &beforeStep = {});

} // namespace device
