// SPDX-License-Identifier: MIT
#include "RecordChange.h"

#include "files/ChangeHistory.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

using namespace shell::runtime;

namespace device::window {

namespace {

// Gives 0 while no meter is detected, whatever meterVersion holds.
float detectedVersion(const MeterConnection &c)
{
    return c.meter.deviceModel != 0 ? c.meter.meterVersion : 0;
}

std::string statusLine(const shell::Panels &panels)
{
    std::string outcome;
    shell::runtime::GetCtrlVal(panels.mainPanel, shell::window::MAIN_STATUS, &outcome);
    return outcome;
}

// Repeats the outcome along with the reason, since this message replaces the one that told it.
void sayNotRecorded(const shell::Panels &panels, const std::string &outcome, const std::string &why)
{
    shell::window::ShowStatus(panels, texts::Tr(texts::kNotRecorded, {outcome, why}), shell::window::STATUS_PLAIN);
}

} // namespace

// Members are initialised in the order the class declares them: operation_ writes the started
// record before sent_ begins to collect.
ChangeRecording::ChangeRecording(const shell::Panels &panels, MeterConnection &connection, const char *operation,
                                 std::vector<std::string> toSend)
    : panels_(panels), connection_(connection),
      operation_(operation, connection.link.PortName(), detectedVersion(connection), std::move(toSend)),
      sent_(connection.link)
{}

ChangeRecording::~ChangeRecording()
{
    finish();
}

void ChangeRecording::finish(std::vector<FieldValues> values)
{
    // Lets the destructor call finish() after an explicit call without a second record.
    if (operation_.finished())
        return;
    // Copied before anything else can be shown, as sayNotRecorded overwrites the status line.
    const std::string outcome = statusLine(panels_);
    std::string why;
    // The version is looked up again here: an operation that detects the meter on its way starts
    // with 0 in its record and ends with the version found.
    if (!operation_.finish(files::RecordFor(operation_.started().operation.c_str(), connection_.link.PortName(),
                                            detectedVersion(connection_), sent_.commands(), outcome, std::move(values)),
                           &why))
        sayNotRecorded(panels_, outcome, why);
}

void RecordChange(const shell::Panels &panels, const MeterConnection &connection, const char *operation,
                  const comms::SentCommands &sent, std::vector<FieldValues> values)
{
    if (sent.commands().empty())
        return;
    const std::string outcome = statusLine(panels);
    std::string why;
    if (!files::AppendChangeRecord(files::RecordFor(operation, connection.link.PortName(), detectedVersion(connection),
                                                    sent.commands(), outcome, std::move(values)),
                                   {}, &why))
        sayNotRecorded(panels, outcome, why);
}

} // namespace device::window
