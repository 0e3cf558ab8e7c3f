#include "StatusRead.h"

#include "Detection.h"
#include "OperationLock.h"
#include "device/DeviceState.h"
#include "device/KnownMeterSettings.h"
#include "device/MeterQueries.h"
#include "device/StatusReply.h"

#include "comms/ProgramLink.h"
#include "editor/DeviceSettings.h"
#include "editor/window/SettingsOnPage.h"
#include "editor/window/Summary.h"
#include "shell/window/StatusLine.h"

namespace device {

using namespace shell;
using editor::deviceSettings;

namespace {

// Puts a complete status reply into the settings and on the page.
void showStatusValues(const StatusValues &v)
{
    editor::DeviceSettings next = deviceSettings;
    ApplyStatusValues(v, next);
    editor::PageContent content;
    content.thermocouple = v.hasThermocouple;
    content.scaling = v.hasScaling;
    content.deadband = v.hasDeadband;
    content.everyRange = false; // the meter tells only its class's range
    editor::ShowSettingsOnPage(next, v.unitsCode, content);
}

} // namespace

int ReadStatus()
{
    if (deviceModel == 0 && !DetectDevice())
        return 0;
    ShowStatus("Reading status...", STATUS_PLAIN);
    const ActivePageLock lock;

    StatusValues values;
    switch (QueryStatus(comms::programLink(), panelMount != 0, &values)) {
    case QueryResult::NoReply: return 0; // the link has said why
    case QueryResult::BadReply: ShowStatus("Incorrect Response or miscongigured Unit!", STATUS_PLAIN); return 0;
    case QueryResult::Ok: break;
    }
    showStatusValues(values);
    ShowStatus("Status read OK!", STATUS_PLAIN);
    RememberMeterSettings(deviceSettings);
    editor::BuildSummary();
    return 1;
}

int InputGet(int, int, int event, void *, int, int)
{
    if (event == EVENT_COMMIT)
        ReadStatus();
    return 0;
}

} // namespace device
