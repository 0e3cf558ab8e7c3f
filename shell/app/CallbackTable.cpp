#include "CallbackTable.h"
#include "shell/window/ControlWords.h"

#include "ShellCallbacks.h"
#include "shell/window/TrafficLogSwitch.h"

#include "calibration/window/CalAccess.h"
#include "calibration/window/CalProcedures.h"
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

namespace shell {

namespace {
const CallbackEntry kCallbacks[] = {
    {"DoneCallback", DoneCallback},
    {"ComSelect", ComSelect},
    {"AddressSelect", AddressSelect},
    {"SndCheck", SndCheck},
    {"LogCheck", LogCheck},
    {"Tab", NoAction},
    {"CalTabSelect", NoAction},
    {"InputTabSelect", NoAction},
    {"ConfigTabSelect", NoAction},
    {"PortTabSelect", NoAction},
    {"HelpTabSelect", NoAction},
    {"DecimalSlide", editor::DecimalSlide},
    {"InputTree", editor::InputTree},
    {"InputTree2", editor::InputTree2},
    {"VoltageRange", editor::VoltageRange},
    {"CurrentRange", editor::CurrentRange},
    {"InputGet", device::InputGet},
    {"InputSet", device::InputSet},
    {"TypeRing", device::TypeRing},
    {"TcRing", device::TcRing},
    {"TisSet", device::TisSet},
    {"FactoryDefaults", device::FactoryDefaults},
    {"CalCheck", calibration::CalCheck},
    {"PassOkCB", calibration::PassOkCB},
    {"PassCancelCB", calibration::PassCancelCB},
    {"CalSliders", calibration::CalSliders},
    {"CalRecord", calibration::CalRecord},
    {"LoadConfig", files::LoadConfig},
    {"SaveConfig", files::SaveConfig},
    {"ConfigCompare", files::ConfigCompare},
    {"ConfigReport", files::ConfigReport},
    {"IntroTimer", gadget::IntroTimer},
};
} // namespace

const CallbackEntry *callbackTable(int *count)
{
    *count = static_cast<int>(sizeof kCallbacks / sizeof kCallbacks[0]);
    return kCallbacks;
}

static_assert(CONTROL_COUNT < FIRST_DYNAMIC_CONTROL, "control ids must stay below those made by code");

void RegisterProgramNames(Session &session)
{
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
    SetFileFinder(FindResourceFile);
    RegisterWindowWords();
}

} // namespace shell
