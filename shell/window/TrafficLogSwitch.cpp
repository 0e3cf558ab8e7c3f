#include "TrafficLogSwitch.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"

#include "files/UserData.h"

#include <memory>

namespace shell {

void ApplyTrafficLogSetting(Session &s)
{
    auto &log = s.trafficLog;
    if (s.options.logToFile != 0 && !log) {
        log = std::make_unique<comms::TrafficLog>(files::UserDataPath(files::kTrafficLogName));
        s.link.addObserver(*log);
    } else if (s.options.logToFile == 0 && log) {
        s.link.removeObserver(*log);
        log.reset(); // writes what is queued
    }
}

int LogCheck(int panel, int, int event, void *callbackData, int, int)
{
    if (event == EVENT_COMMIT) {
        Session &s = SessionOf(callbackData);
        GetCtrlVal(panel, PORT_LOG, &s.options.logToFile);
        ApplyTrafficLogSetting(s);
    }
    return 0;
}

} // namespace shell
