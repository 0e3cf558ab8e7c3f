#include "TrafficLogSwitch.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include "comms/ProgramLink.h"
#include "files/UserData.h"

#include <memory>

namespace shell {

namespace {
std::unique_ptr<comms::TrafficLog> &running()
{
    static std::unique_ptr<comms::TrafficLog> log;
    return log;
}
} // namespace

void ApplyTrafficLogSetting()
{
    auto &log = running();
    if (logToFile != 0 && !log) {
        log = std::make_unique<comms::TrafficLog>(files::UserDataPath(files::kTrafficLogName));
        comms::programLink().addObserver(*log);
    } else if (logToFile == 0 && log) {
        comms::programLink().removeObserver(*log);
        log.reset(); // writes what is queued
    }
}

comms::TrafficLog *activeTrafficLog()
{
    return running().get();
}

int LogCheck(int panel, int, int event, void *, int, int)
{
    if (event == EVENT_COMMIT) {
        GetCtrlVal(panel, PORT_LOG, &logToFile);
        ApplyTrafficLogSetting();
    }
    return 0;
}

} // namespace shell
