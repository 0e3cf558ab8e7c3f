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

void RecordChange(shell::Session &s, const char *operation, const comms::SentCommands &sent,
                  std::vector<FieldValues> values)
{
    if (sent.commands().empty())
        return;
    std::string outcome;
    shell::runtime::GetCtrlVal(shell::window::mainPanel, shell::window::MAIN_STATUS, &outcome);
    std::string why;
    if (!files::AppendChangeRecord(files::RecordFor(operation, s.link.PortName(),
                                                    s.meter.deviceModel != 0 ? s.meter.meterVersion : 0,
                                                    sent.commands(), outcome, std::move(values)),
                                   {}, &why))
        shell::window::ShowStatus(texts::Tr(texts::kNotRecorded, {outcome, why}), shell::window::STATUS_PLAIN);
}

} // namespace device::window
