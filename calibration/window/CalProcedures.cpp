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

namespace calibration::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

struct PointButton {
    int button;
    int list;
    PointList kind;
    int PointSelection::*index; // the list's chosen item
    const char *successPrefix;
    const char *failure;
};

const PointButton kPointButtons[] = {
    {CAL_TC_CALIBRATE, CAL_TC_POINTS, PointList::Thermocouple, &PointSelection::tcPointIndex, "TC point Calibrated at",
     "TC point Calibration incomplete or failed!"},
    {CAL_CURR_CALIBRATE, CAL_CURR_POINTS, PointList::Current, &PointSelection::currPointIndex,
     "Current point Calibrated at", "Current point Calibration incomplete or failed!"},
    {CAL_VOLT_CALIBRATE, CAL_VOLT_POINTS, PointList::Voltage, &PointSelection::voltPointIndex,
     "Voltage point Calibrated at", "Voltage point Calibration incomplete or failed!"},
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
        shell::window::ShowStatus(b.failure, STATUS_PLAIN);
        return;
    }
    s.link.SendCommand(point->command, 0);
    if (!s.link.ReadReply())
        return; // the link has said why
    const auto value = comms::SignedTagValue(s.link.reply(), point->tag);
    if (!value) {
        shell::window::ShowStatus(b.failure, STATUS_PLAIN);
        return;
    }
    int count = 0;
    GetNumListItems(calPage, b.list, &count);
    for (int i = 0; i < count; ++i)
        SetTreeItemAttribute(calPage, b.list, i, ATTR_LABEL_COLOR, VAL_BLACK);
    SetTreeItemAttribute(calPage, b.list, index, ATTR_LABEL_COLOR, VAL_DK_RED);
    shell::window::ShowStatus(std::string(b.successPrefix) + " " + std::to_string(*value) + "!", STATUS_PLAIN);
}

void calibrateColdJunction(shell::Session &s)
{
    s.link.SendCommand(comms::CMD_TCJ, 0);
    if (!s.link.ReadReply())
        return;
    const struct {
        const char *tag;
        int control;
    } readings[] = {{"TCJ:", CAL_TCJ_VALUE}, {"TCD:", CAL_TCD_VALUE}, {"TCC:", CAL_CJ_TEMP}};
    for (const auto &r : readings) {
        const auto value = comms::SignedTagValue(s.link.reply(), r.tag);
        if (!value) {
            shell::window::ShowStatus("Cold junction point calibration incomplete or failed!", STATUS_PLAIN);
            return;
        }
        SetCtrlVal(calPage, r.control, tenths(*value));
    }
    shell::window::ShowStatus("Cold junction point calibrated Ok.", STATUS_PLAIN);
}

void calibrateColdJunctionTemperature(shell::Session &s)
{
    float reference = 0;
    GetCtrlVal(calPage, CAL_CJ_TEMP, &reference);
    s.link.SendCommand(comms::CMD_TCC, reference);
    if (!s.link.ReadReply())
        return;
    const auto value = comms::SignedTagValue(s.link.reply(), "TCC:");
    if (!value) {
        shell::window::ShowStatus("Cold junction Temp_Accue calibration incomplete or failed!", STATUS_PLAIN);
        return;
    }
    const double temperature = tenths(*value);
    SetCtrlVal(calPage, CAL_CJ_TEMP, temperature);
    shell::window::ShowStatus("Cold junction Temp_Accue calibrated at " + comms::FixedText(temperature, 1),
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
    shell::window::ShowStatus("Calibrating high and low points...", STATUS_PLAIN);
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
