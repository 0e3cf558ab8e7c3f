// SPDX-License-Identifier: MIT
#include "CallbackTable.h"
#include "shell/window/ControlWords.h"

#include "ShellCallbacks.h"
#include "shell/window/TrafficLogSwitch.h"
#include "shell/window/TrafficView.h"

#include "calibration/window/CalAccess.h"
#include "calibration/window/CalProcedures.h"
#include "calibration/window/CalRecordPage.h"
#include "device/window/ConfigWrite.h"
#include "device/window/MeterCommands.h"
#include "device/window/StatusRead.h"
#include "editor/window/InputPage.h"
#include "files/window/CompareWithMeter.h"
#include "files/window/ConfigFiles.h"
#include "files/window/Report.h"
#include "gadget/window/Intro.h"
#include "shell/ResourceFiles.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PortSelector.h"

#include <vector>

using namespace shell::runtime;
using namespace shell::window;

namespace shell::app {

namespace {
// Pairs each callback name with the function that runs for it. The text must match the name a
// lookup uses, since the compiler can't check it against the function beside it. The tab entries
// share NoAction, so their names are known although nothing has to happen.
const CallbackEntry kCallbacks[] = {
    {"DoneCallback", DoneCallback},
    {"ComSelect", ComSelect},
    {"AddressSelect", AddressSelect},
    {"SndCheck", SndCheck},
    {"LogCheck", LogCheck},
    {"TrafficShow", TrafficShow},
    {"TrafficClear", TrafficClear},
    {"TrafficClose", TrafficClose},
    {"Tab", NoAction},
    {"CalTabSelect", NoAction},
    {"InputTabSelect", NoAction},
    {"ConfigTabSelect", NoAction},
    {"PortTabSelect", NoAction},
    {"HelpTabSelect", NoAction},
    {"DecimalSlide", editor::window::DecimalSlide},
    {"InputTree", editor::window::InputTree},
    {"InputTree2", editor::window::InputTree2},
    {"VoltageRange", editor::window::VoltageRange},
    {"CurrentRange", editor::window::CurrentRange},
    {"InputGet", device::window::InputGet},
    {"InputSet", device::window::InputSet},
    {"TypeRing", device::window::TypeRing},
    {"TcRing", device::window::TcRing},
    {"TisSet", device::window::TisSet},
    {"FactoryDefaults", device::window::FactoryDefaults},
    {"CalCheck", calibration::window::CalCheck},
    {"PassOkCB", calibration::window::PassOkCB},
    {"PassCancelCB", calibration::window::PassCancelCB},
    {"CalSliders", calibration::window::CalSliders},
    {"CalRecord", calibration::window::CalRecord},
    // the calibration record
    {"CalRecordStart", calibration::window::CalRecordStart},
    {"CalRecordStartOk", calibration::window::CalRecordStartOk},
    {"CalRecordStartCancel", calibration::window::CalRecordStartCancel},
    {"CalRecordEnter", calibration::window::CalRecordEnter},
    {"CalRecordFinish", calibration::window::CalRecordFinish},
    {"LoadConfig", files::window::LoadConfig},
    {"SaveConfig", files::window::SaveConfig},
    {"ConfigCompare", files::window::ConfigCompare},
    {"ConfigReport", files::window::ConfigReport},
    {"IntroTimer", gadget::window::IntroTimer},
};
} // namespace

// The count comes from the array itself, so a new row needs no other change here. The array lives
// for the whole run, and the returned pointer stays good with it.
const CallbackEntry *callbackTable(int *count)
{
    *count = static_cast<int>(sizeof kCallbacks / sizeof kCallbacks[0]);
    return kCallbacks;
}

// controlWidget() looks up an id from FIRST_DYNAMIC_CONTROL upwards by a property on the panel's
// direct children, not by name. A listed control whose id reached that limit would no longer be
// found by its name, so a list grown too long stops the build.
static_assert(CONTROL_COUNT < FIRST_DYNAMIC_CONTROL, "control ids must stay below those made by code");

// Gives the runtime the names, functions and file search it works with. The session is passed by
// address as the callback data, which SessionOf() casts back without a check: it must be a Session
// and must stay alive and in place as long as callbacks can run.
void RegisterProgramNames(Session &session)
{
    // Built once, on the first call, by copying id and name out of each row of the control table.
    // Being static, the list keeps its storage after this function returns, so the pointer given
    // to RegisterControls stays valid.
    static const std::vector<ControlName> controls = [] {
        int count = 0;
        const ControlInfo *table = controlTable(&count);
        std::vector<ControlName> list;
        for (int i = 0; i < count; ++i)
            list.push_back({table[i].id, table[i].name});
        return list;
    }();
    RegisterControls(controls.data(), static_cast<int>(controls.size()));
    int count = 0;
    const CallbackEntry *callbacks = callbackTable(&count);
    RegisterCallbacks(callbacks, count, &session);
    // The function itself is handed over, not a path. FindResourceFile() makes its folder list
    // anew on each call, so a search follows the environment as it is at that moment.
    SetFileFinder(FindResourceFile);
    RegisterWindowWords();
}

} // namespace shell::app
