#include "RecordChange.h"

#include "device/DeviceState.h"

#include "comms/ProgramLink.h"
#include "files/ChangeHistory.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

namespace device {

void RecordChange(const char *operation, const comms::SentCommands &sent, std::vector<FieldValues> values)
{
    if (sent.commands().empty())
        return;
    std::string outcome;
    shell::GetCtrlVal(shell::mainPanel, shell::MAIN_STATUS, &outcome);
    std::string why;
    if (!files::AppendChangeRecord(files::RecordFor(operation, comms::programLink().portName(),
                                                    deviceModel != 0 ? meterVersion : 0, sent.commands(), outcome,
                                                    std::move(values)),
                                   {}, &why))
        shell::ShowStatus(outcome + " Not recorded in the history: " + why + ".", shell::STATUS_PLAIN);
}

} // namespace device
