// SPDX-License-Identifier: MIT
#include "CompareWithMeter.h"

#include "files/SettingsFileIO.h"

#include "device/KnownMeterSettings.h"
#include "device/MeterQueries.h"
#include "device/SettingsCompare.h"
#include "device/window/Detection.h"
#include "editor/DeviceSettings.h"
#include "editor/window/PageNames.h"
#include "shell/Session.h"
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/Numbers.h"
#include "texts/UserTexts.h"

namespace files::window {

using namespace shell::runtime;

using namespace shell::window;

namespace {

// Compares a settings file with the connected meter and lists where they differ. ConfigCompare
// reads the file named on the page, finds the meter if none is known yet, and queries its
// settings; this function then lays the file over a copy of them and compares the two. The outcome
// goes to the status line as a count and to a popup in full. The file is not written.
void showDifferences(const shell::Panels &panels, bool panelMount, const std::string &path,
                     const editor::DeviceSettings &meter, const editor::SettingsArray &file)
{
    // Starting from the meter's own settings, anything ArrayToSettings leaves alone stays equal
    // and is not listed as a difference.
    editor::DeviceSettings wanted = meter;
    editor::ArrayToSettings(file, panelMount, wanted);
    const auto differences = device::CompareSettings(meter, wanted, panelMount);
    const editor::SettingNames names = editor::window::PageNames(panels.inputPage);
    std::string text = texts::Tr(texts::kComparedWith, {path}) + "\n";
    for (const auto &d : differences)
        text += "\n" + device::DifferenceLine(d, names, texts::ScreenLocale());
    if (differences.empty())
        text += "\n" + device::NoDifferences();
    // Goes by the input class after the file was laid over, not by the meter's.
    for (const std::string &line : device::NotComparedLines(wanted.inputClass, panelMount))
        text += "\n" + line;
    ShowStatus(panels,
               differences.empty()       ? texts::Tr(texts::kSameAsFile)
               : differences.size() == 1 ? texts::Tr(texts::kDiffersInOne)
                                         : texts::Tr(texts::kDiffersInMany, {std::to_string(differences.size())}),
               0);
    MessagePopup(texts::Tr(texts::kCompareTitle), text);
}

} // namespace

int ConfigCompare(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::string path;
    GetCtrlVal(s.panels.configPage, CONFIG_FILE_NAME, &path);
    if (path.empty()) {
        ShowStatus(s.panels, texts::Tr(texts::kNoFileYet), STATUS_PLAIN);
        return 0;
    }
    // Read before the meter is asked for anything, so a bad file ends the comparison without using
    // the link.
    editor::SettingsArray file{};
    if (!ReadSettingsFile(path, &file)) {
        ShowStatus(s.panels, texts::Tr(texts::kLoadError), STATUS_PLAIN);
        return 0;
    }

    // Held until the function returns, so it covers detection, the query and the popup.
    const InputLock lock(panel);
    // Detection runs only while the model is still 0; if it fails, nothing is compared.
    if (s.connection.meter.deviceModel != 0 || device::window::DetectDevice(s)) {
        ShowStatus(s.panels, texts::Tr(texts::kReadingStatus), STATUS_PLAIN);
        // The meter's settings, without touching the page: what it shows may
        // be the file, still to be written.
        editor::DeviceSettings meter = s.model.Settings();
        switch (device::QuerySettings(s.connection.link, s.connection.meter.panelMount != 0, &meter)) {
        case device::QueryResult::NoReply: break; // the link has said why
        case device::QueryResult::BadReply: ShowStatus(s.panels, texts::Tr(texts::kMisconfigured), STATUS_PLAIN); break;
        case device::QueryResult::Ok:
            // Reached only after a good reply; whatever a failed query left in meter is dropped
            // with it.
            s.model.Remember(meter, false);
            showDifferences(s.panels, s.connection.meter.panelMount != 0, path, meter, file);
            break;
        }
    }
    return 0;
}

} // namespace files::window
