// SPDX-License-Identifier: MIT
#include "StatusRead.h"

#include "Detection.h"
#include "OperationLock.h"
#include "device/MeterQueries.h"
#include "device/StatusReply.h"

#include "editor/window/SettingsOnPage.h"
#include "shell/Session.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

namespace device::window {

using namespace shell::runtime;

using namespace shell::window;

namespace {

// Puts a complete status reply into the settings and on the page.
void showStatusValues(shell::Session &s, const StatusValues &v)
{
    editor::DeviceSettings next = s.model.Settings();
    ApplyStatusValues(v, next);
    editor::window::PageContent content;
    content.thermocouple = v.hasThermocouple;
    content.scaling = v.hasScaling;
    content.deadband = v.hasDeadband;
    content.everyRange = false; // the meter tells only its class's range
    editor::window::ShowSettingsOnPage(s, next, v.unitsCode, content);
}

} // namespace

int ReadStatus(shell::Session &s)
{
    if (s.connection.meter.deviceModel == 0 && !DetectDevice(s))
        return 0;
    ShowStatus(s.panels, texts::Tr(texts::kReadingStatus), STATUS_PLAIN);
    const ActivePageLock lock(s.panels);

    StatusValues values;
    switch (QueryStatus(s.connection.link, s.connection.meter.panelMount != 0, &values)) {
    case QueryResult::NoReply: return 0; // the link has said why
    case QueryResult::BadReply: ShowStatus(s.panels, texts::Tr(texts::kMisconfigured), STATUS_PLAIN); return 0;
    case QueryResult::Ok: break;
    }
    showStatusValues(s, values);
    ShowStatus(s.panels, texts::Tr(texts::kStatusReadOk), STATUS_PLAIN);
    s.model.Remember(s.model.Settings(), true); // the page's "not read" note and the summary follow
    return 1;
}

int InputGet(int, int, int event, void *callbackData, int, int)
{
    if (event == EVENT_COMMIT)
        ReadStatus(shell::SessionOf(callbackData));
    return 0;
}

} // namespace device::window
