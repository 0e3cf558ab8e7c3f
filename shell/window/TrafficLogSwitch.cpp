// SPDX-License-Identifier: MIT
#include "TrafficLogSwitch.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

#include "files/DataFileOpen.h"
#include "files/UserData.h"

#include <memory>

using namespace shell::runtime;

namespace shell::window {

namespace {
// The log's thread drops what it cannot write; a log file that is no plain
// file would drop every line, so the user hears of it once, here.
void tellWhenNotPlain(const Panels &panels, const std::string &path)
{
    std::string why;
    const int fd = files::OpenDataFile(path, files::FileUse::Read, &why);
    if (fd >= 0)
        files::CloseFile(fd);
    else if (fd == files::kNotAPlainFile)
        ShowStatus(panels, texts::Tr(texts::kTrafficLogNotWritten, {why}), STATUS_PLAIN);
}
} // namespace

void ApplyTrafficLogSetting(device::MeterConnection &connection, const Panels &panels, bool logToFile)
{
    auto &log = connection.trafficLog;
    if (logToFile && !log) {
        const std::string path = files::UserDataPath(files::kTrafficLogName);
        tellWhenNotPlain(panels, path);
        log = std::make_unique<comms::TrafficLog>(path, files::OpenLogFile);
        connection.link.AddObserver(*log);
    } else if (!logToFile && log) {
        connection.link.RemoveObserver(*log);
        log.reset(); // writes what is queued
    }
}

int LogCheck(int panel, int, int event, void *callbackData, int, int)
{
    if (event == EVENT_COMMIT) {
        Session &s = SessionOf(callbackData);
        GetCtrlVal(panel, PORT_LOG, &s.options.logToFile);
        ApplyTrafficLogSetting(s.connection, s.panels, s.options.logToFile != 0);
    }
    return 0;
}

} // namespace shell::window
