#include "Detection.h"

#include "OperationLock.h"
#include "device/MeterKind.h"
#include "device/MeterQueries.h"

#include "comms/CommandSet.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

namespace device::window {

namespace {

// A standard unit lacks these; they are switched off once and for all.
void dimPanelMountFeatures()
{
    using namespace shell::runtime;
    using namespace shell::window;
    SetCtrlAttribute(inputPage, INPUT_DEADBAND, ATTR_DIMMED, 1);
    SetCtrlAttribute(inputPage, INPUT_TC_OFFSET, ATTR_DIMMED, 1);
    SetCtrlAttribute(inputPage, INPUT_TC_TYPE, ATTR_DIMMED, 1);
    SetCtrlAttribute(inputPage, INPUT_TC_EXTRA, ATTR_DIMMED, 1);
    DeleteListItem(calPage, CAL_TC_POINTS, 1, 1); // the middle point
    SetCtrlAttribute(calPage, CAL_CJ_TEMP_CALIBRATE, ATTR_DIMMED, 1);
    SetCtrlAttribute(calPage, CAL_CJ_CALIBRATE, ATTR_DIMMED, 1);
}

} // namespace

int DetectDevice(shell::Session &s)
{
    using namespace shell::runtime;
    using namespace shell::window;
    int result = 0;
    const ActivePageLock lock;

    Delay(0.5);
    shell::window::ShowStatus("Detecting QX-2700...", shell::window::STATUS_PLAIN);
    Delay(1.0);

    MeterIdentity meter;
    switch (QueryMeter(s.link, &meter)) {
    case QueryResult::NoReply:
        shell::window::ShowStatus("QX-2700 may not be connected!", shell::window::STATUS_PLAIN);
        break;
    case QueryResult::BadReply:
        shell::window::ShowStatus("Response error from QX-2700", shell::window::STATUS_PLAIN);
        break;
    case QueryResult::Ok:
        s.meter.deviceModel = meter.kind.deviceModel;
        s.meter.panelMount = meter.kind.panelMount;
        s.meter.meterVersion = meter.version;
        if (!meter.kind.panelMount)
            dimPanelMountFeatures();
        shell::window::ShowStatus(DetectionMessage(meter.kind, meter.version), shell::window::STATUS_PLAIN);
        Delay(1.0);
        result = 1;
        break;
    }
    return result;
}

} // namespace device::window
