#include "CallbackTable.h"

#include "shell/window/PortSelector.h"
#include "ShellCallbacks.h"
#include "shell/TrafficLogSwitch.h"

#include "calibration/window/CalAccess.h"
#include "calibration/window/CalProcedures.h"
#include "device/window/ConfigWrite.h"
#include "device/window/MeterCommands.h"
#include "device/window/StatusRead.h"
#include "files/CompareWithMeter.h"
#include "files/window/ConfigFiles.h"
#include "files/Report.h"
#include "gadget/window/Intro.h"
#include "editor/window/InputPage.h"

namespace shell {

namespace {
const CallbackEntry kCallbacks[] = {
    {"DoneCallback", DoneCallback},
    {"ComSelect", ComSelect},
    {"SndCheck", SndCheck},
    {"LogCheck", LogCheck},
    {"Tab", Tab},
    {"CalTabSelect", CalTabSelect},
    {"InputTabSelect", InputTabSelect},
    {"ConfigTabSelect", ConfigTabSelect},
    {"PortTabSelect", PortTabSelect},
    {"HelpTabSelect", HelpTabSelect},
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

CtrlCallback LookupCallback(const std::string &name)
{
    for (const CallbackEntry &entry : kCallbacks)
        if (name == entry.name)
            return entry.function;
    return nullptr;
}

} // namespace shell
