#include "CompareWithMeter.h"

#include "files/SettingsFileIO.h"

#include "device/KnownMeterSettings.h"
#include "device/MeterQueries.h"
#include "device/SettingsCompare.h"
#include "device/window/Detection.h"
#include "editor/DeviceSettings.h"
#include "shell/Session.h"
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

namespace files::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

void showDifferences(bool panelMount, const std::string &path, const editor::DeviceSettings &meter,
                     const editor::SettingsArray &file)
{
    editor::DeviceSettings wanted = meter;
    editor::ArrayToSettings(file, panelMount, wanted);
    const auto differences = device::CompareSettings(meter, wanted, panelMount);
    std::string text = "The meter compared with " + path + ":\n";
    for (const auto &d : differences)
        text += "\n" + device::DifferenceLine(d);
    if (differences.empty())
        text += std::string("\n") + device::kNoDifferences;
    shell::window::ShowStatus(differences.empty()
                                  ? "The meter holds the file's settings."
                                  : "The meter differs from the file in " + std::to_string(differences.size()) +
                                        (differences.size() == 1 ? " field." : " fields."),
                              0);
    MessagePopup("Compare with meter", text);
}

} // namespace

int ConfigCompare(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::string path;
    GetCtrlVal(configPage, CONFIG_FILE_NAME, &path);
    if (path.empty()) {
        shell::window::ShowStatus("Load or save a configuration file first.", STATUS_PLAIN);
        return 0;
    }
    editor::SettingsArray file{};
    if (!ReadSettingsFile(path, &file)) {
        shell::window::ShowStatus("Error loading configuration file", STATUS_PLAIN);
        return 0;
    }

    const InputLock lock(panel);
    if (s.meter.deviceModel != 0 || device::window::DetectDevice(s)) {
        shell::window::ShowStatus("Reading status...", STATUS_PLAIN);
        // The meter's settings, without touching the page: what it shows may
        // be the file, still to be written.
        editor::DeviceSettings meter = s.deviceSettings;
        switch (device::QuerySettings(s.link, s.meter.panelMount != 0, &meter)) {
        case device::QueryResult::NoReply: break; // the link has said why
        case device::QueryResult::BadReply:
            shell::window::ShowStatus("Incorrect Response or miscongigured Unit!", STATUS_PLAIN);
            break;
        case device::QueryResult::Ok:
            s.known.remember(meter);
            showDifferences(s.meter.panelMount != 0, path, meter, file);
            break;
        }
    }
    return 0;
}

} // namespace files::window
