#include "CalProcedures.h"

#include "calibration/CalPoints.h"

#include "comms/CommandSet.h"
#include "comms/ReplyValues.h"
#include "comms/SentCommands.h"
#include "device/window/RecordChange.h"
#include "files/ChangeHistory.h"
#include "shell/Session.h"
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/Numbers.h"
#include "texts/UserTexts.h"

#include <tuple>

namespace calibration::window {

using namespace shell::runtime;

using namespace shell::window;

namespace {

struct PointButton {
    int button;
    int list;
    PointList kind;
    int PointSelection::*index; // the list's chosen item
    texts::UserText success;    // with the value for %1
    texts::UserText failure;
};

const PointButton kPointButtons[] = {
    {CAL_TC_CALIBRATE, CAL_TC_POINTS, PointList::Thermocouple, &PointSelection::tcPointIndex, texts::kTcPointCalibrated,
     texts::kTcPointFailed},
    {CAL_CURR_CALIBRATE, CAL_CURR_POINTS, PointList::Current, &PointSelection::currPointIndex,
     texts::kCurrentPointCalibrated, texts::kCurrentPointFailed},
    {CAL_VOLT_CALIBRATE, CAL_VOLT_POINTS, PointList::Voltage, &PointSelection::voltPointIndex,
     texts::kVoltagePointCalibrated, texts::kVoltagePointFailed},
};

// A reading in tenths, as the meter gives the cold junction.
double tenths(std::int32_t value)
{
    return static_cast<double>(static_cast<float>(value) / 10.0f);
}

void calibratePoint(shell::Session &s, const PointButton &b)
{
    const int index = s.calPoints.*b.index;
    const auto point = CalibrationCommand(b.kind, index, s.meter.panelMount != 0);
    if (!point) {
        ShowStatus(texts::Tr(b.failure), STATUS_PLAIN);
        return;
    }
    std::ignore = s.link.SendCommand(point->command, 0); // a failed write fails the read below
    if (!s.link.ReadReply())
        return; // the link has said why
    const auto value = comms::SignedTagValue(s.link.Reply(), point->tag);
    if (!value) {
        ShowStatus(texts::Tr(b.failure), STATUS_PLAIN);
        return;
    }
    int count = 0;
    GetNumListItems(calPage, b.list, &count);
    for (int i = 0; i < count; ++i)
        SetTreeItemAttribute(calPage, b.list, i, ATTR_LABEL_COLOR, VAL_BLACK);
    SetTreeItemAttribute(calPage, b.list, index, ATTR_LABEL_COLOR, VAL_DK_RED);
    ShowStatus(texts::Tr(b.success, {std::to_string(*value)}), STATUS_PLAIN);
}

void calibrateColdJunction(shell::Session &s)
{
    std::ignore = s.link.SendCommand(comms::CMD_TCJ, 0); // a failed write fails the read below
    if (!s.link.ReadReply())
        return;
    const struct {
        const char *tag;
        int control;
    } readings[] = {{"TCJ:", CAL_TCJ_VALUE}, {"TCD:", CAL_TCD_VALUE}, {"TCC:", CAL_CJ_TEMP}};
    for (const auto &r : readings) {
        const auto value = comms::SignedTagValue(s.link.Reply(), r.tag);
        if (!value) {
            ShowStatus(texts::Tr(texts::kColdJunctionFailed), STATUS_PLAIN);
            return;
        }
        SetCtrlVal(calPage, r.control, tenths(*value));
    }
    ShowStatus(texts::Tr(texts::kColdJunctionOk), STATUS_PLAIN);
}

void calibrateColdJunctionTemperature(shell::Session &s)
{
    float reference = 0;
    GetCtrlVal(calPage, CAL_CJ_TEMP, &reference);
    std::ignore = s.link.SendCommand(comms::CMD_TCC, reference); // a failed write fails the read below
    if (!s.link.ReadReply())
        return;
    const auto value = comms::SignedTagValue(s.link.Reply(), "TCC:");
    if (!value) {
        ShowStatus(texts::Tr(texts::kColdJunctionTempFailed), STATUS_PLAIN);
        return;
    }
    const double temperature = tenths(*value);
    SetCtrlVal(calPage, CAL_CJ_TEMP, temperature);
    ShowStatus(texts::Tr(texts::kColdJunctionTempOk, {texts::NumberText(temperature, 1, texts::ScreenLocale())}),
               STATUS_PLAIN);
}

} // namespace

void LoadCalibrationPoints(PointSelection &points)
{
    GetCtrlIndex(calPage, CAL_TC_POINTS, &points.tcPointIndex);
    GetCtrlIndex(calPage, CAL_CURR_POINTS, &points.currPointIndex);
    GetCtrlIndex(calPage, CAL_VOLT_POINTS, &points.voltPointIndex);
}

int CalSliders(int panel, int control, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    PointSelection &points = shell::SessionOf(callbackData).calPoints;
    // The tick the user sees is the point Calibrate will calibrate.
    for (const PointButton &b : kPointButtons)
        if (control == b.list) {
            GetCtrlIndex(panel, control, &(points.*b.index));
            SetTreeItemAttribute(panel, control, points.*b.index, ATTR_SELECTED, 1);
        }
    return 0;
}

int CalRecord(int, int control, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    ShowStatus(texts::Tr(texts::kCalibratingPoints), STATUS_PLAIN);
    const InputLock lock(calPage);
    const comms::SentCommands sent(s.link);
    for (const PointButton &b : kPointButtons)
        if (control == b.button)
            calibratePoint(s, b);
    if (control == CAL_CJ_CALIBRATE)
        calibrateColdJunction(s);
    else if (control == CAL_CJ_TEMP_CALIBRATE)
        calibrateColdJunctionTemperature(s);
    device::window::RecordChange(s, files::kCalibration, sent);
    return 0;
}

} // namespace calibration::window
