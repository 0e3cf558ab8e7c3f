// SPDX-License-Identifier: MIT
#include "RecordChange.h"

#include "files/ChangeHistory.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

using namespace shell::runtime;

namespace device::window {

namespace {

float detectedVersion(const shell::Session &s)
{
    return s.meter.deviceModel != 0 ? s.meter.meterVersion : 0;
}

std::string statusLine(const shell::Panels &panels)
{
    std::string outcome;
    shell::runtime::GetCtrlVal(panels.mainPanel, shell::window::MAIN_STATUS, &outcome);
    return outcome;
}

void sayNotRecorded(const shell::Panels &panels, const std::string &outcome, const std::string &why)
{
    shell::window::ShowStatus(panels, texts::Tr(texts::kNotRecorded, {outcome, why}), shell::window::STATUS_PLAIN);
}

} // namespace

ChangeRecording::ChangeRecording(shell::Session &s, const char *operation, std::vector<std::string> toSend)
    : session_(s), operation_(operation, s.link.PortName(), detectedVersion(s), std::move(toSend)), sent_(s.link)
{}

ChangeRecording::~ChangeRecording()
{
    finish();
}

void ChangeRecording::finish(std::vector<FieldValues> values)
{
    if (operation_.finished())
        return;
    const std::string outcome = statusLine(session_.panels);
    std::string why;
    if (!operation_.finish(files::RecordFor(operation_.started().operation.c_str(), session_.link.PortName(),
                                            detectedVersion(session_), sent_.commands(), outcome, std::move(values)),
                           &why))
        sayNotRecorded(session_.panels, outcome, why);
}

void RecordChange(shell::Session &s, const char *operation, const comms::SentCommands &sent,
                  std::vector<FieldValues> values)
{
    if (sent.commands().empty())
        return;
    const std::string outcome = statusLine(s.panels);
    std::string why;
    if (!files::AppendChangeRecord(files::RecordFor(operation, s.link.PortName(), detectedVersion(s), sent.commands(),
                                                    outcome, std::move(values)),
                                   {}, &why))
        sayNotRecorded(s.panels, outcome, why);
}

} // namespace device::window
