// SPDX-License-Identifier: MIT
#include "Detection.h"

#include "OperationLock.h"
#include "device/MeterKind.h"
#include "device/MeterQueries.h"
#include "editor/window/FieldControls.h"

#include "comms/CommandSet.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

#include <string>

namespace device::window {

namespace {

// A standard unit lacks these; they are switched off once and for all.
void dimPanelMountFeatures(const shell::Panels &panels)
{
    using namespace shell::runtime;
    using namespace shell::window;
    editor::window::DimPanelMountFields(panels.inputPage);
    DeleteListItem(panels.calPage, CAL_TC_POINTS, 1, 1); // the middle point
    SetCtrlAttribute(panels.calPage, CAL_CJ_TEMP_CALIBRATE, ATTR_DIMMED, 1);
    SetCtrlAttribute(panels.calPage, CAL_CJ_CALIBRATE, ATTR_DIMMED, 1);
}

} // namespace

int DetectDevice(shell::Session &s)
{
    using namespace shell::runtime;
    using namespace shell::window;
    std::string failure;
    {
        const ActivePageLock lock(s.panels);

        Delay(s.connection.detectionPauses.beforeMessage);
        ShowStatus(s.panels, texts::Tr(texts::kDetecting), STATUS_PLAIN);
        Delay(s.connection.detectionPauses.beforeQuery);

        MeterIdentity meter;
        switch (QueryMeter(s.connection.link, &meter)) {
        case QueryResult::NoReply: failure = texts::Tr(texts::kNotConnected); break;
        case QueryResult::BadReply: failure = texts::Tr(texts::kResponseError); break;
        case QueryResult::Ok:
            s.connection.meter.deviceModel = meter.kind.deviceModel;
            s.connection.meter.panelMount = meter.kind.panelMount;
            s.connection.meter.meterVersion = meter.version;
            if (!meter.kind.panelMount)
                dimPanelMountFeatures(s.panels);
            ShowStatus(s.panels, DetectionMessage(meter.kind, meter.version), STATUS_PLAIN);
            Delay(s.connection.detectionPauses.afterFound);
            return 1;
        }
    }
    // A failure's words end the operation: input is back before they show,
    // so whatever the user does on reading them is taken.
    ShowStatus(s.panels, failure, STATUS_PLAIN);
    return 0;
}

} // namespace device::window
