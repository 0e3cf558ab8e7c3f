// SPDX-License-Identifier: MIT
#include "CalProcedures.h"
#include "CalRecordPage.h"

#include "calibration/CalExchange.h"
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

// Calibrates the meter's input points and cold junction, shows the outcome on the page and passes
// it to the open record. The lists' chosen indexes live in the session's PointSelection: filled at
// start-up, updated by CalSliders and read when a button is pressed. CalRecord opens a change
// recording naming the command about to go out, runs the exchange, notes the returned values with
// the last command sent, then finishes the recording. The three point lists share one path through
// a table that ties each button to its list, index member and messages.
struct PointButton {
    int button;
    int list;
    PointList kind;
    int PointSelection::*index; // the list's chosen item
    texts::UserText success;    // with the value for %1
    texts::UserText failure;
};

// CalSliders finds a row by its list, CalRecord by its button. The list and the index member of a
// row must belong together, or a press would calibrate another point than the one ticked.
const PointButton kPointButtons[] = {
    {CAL_TC_CALIBRATE, CAL_TC_POINTS, PointList::Thermocouple, &PointSelection::tcPointIndex, texts::kTcPointCalibrated,
     texts::kTcPointFailed},
    {CAL_CURR_CALIBRATE, CAL_CURR_POINTS, PointList::Current, &PointSelection::currPointIndex,
     texts::kCurrentPointCalibrated, texts::kCurrentPointFailed},
    {CAL_VOLT_CALIBRATE, CAL_VOLT_POINTS, PointList::Voltage, &PointSelection::voltPointIndex,
     texts::kVoltagePointCalibrated, texts::kVoltagePointFailed},
};

// What a press calibrated, for the open record: the point and the values
// the meter returned.
struct Calibrated {
    CalPoint point;
    // As the meter returned them, in reply order: one for a point press, three (junction, drift,
    // reference) for the cold junction.
    std::vector<std::int32_t> values;
};

// Gives a result only when the whole exchange succeeded. An index without a command, no reply, or
// a reply without a value each end in nothing, so CalRecord leaves the open record alone.
std::optional<Calibrated> calibratePoint(shell::Session &s, const PointButton &b)
{
    const int index = s.calibration.points.*b.index;
    const auto point = CalibrationCommand(b.kind, index, s.connection.meter.panelMount != 0);
    if (!point) {
        ShowStatus(s.panels, texts::Tr(b.failure), STATUS_PLAIN);
        return std::nullopt;
    }
    const PointReply reply = CalibratePoint(s.connection.link, *point);
    if (!reply.replied)
        return std::nullopt; // the link has said why
    const auto value = reply.value;
    if (!value) {
        ShowStatus(s.panels, texts::Tr(b.failure), STATUS_PLAIN);
        return std::nullopt;
    }
    // All items go back to black before the chosen one turns red, so the red item is the last
    // point calibrated in this list, not a trail of earlier ones.
    int count = 0;
    GetNumListItems(s.panels.calPage, b.list, &count);
    for (int i = 0; i < count; ++i)
        SetTreeItemAttribute(s.panels.calPage, b.list, i, ATTR_LABEL_COLOR, VAL_BLACK);
    SetTreeItemAttribute(s.panels.calPage, b.list, index, ATTR_LABEL_COLOR, VAL_DK_RED);
    ShowStatus(s.panels, texts::Tr(b.success, {std::to_string(*value)}), STATUS_PLAIN);
    // Asked with the same kind, index and mounting as the command. If no record point matches, the
    // screen still reports success but nothing reaches the record.
    if (const auto calibrated = PointAt(b.kind, index, s.connection.meter.panelMount != 0))
        return Calibrated{*calibrated, {*value}};
    return std::nullopt;
}

// Needs all three values for success. With the junction present and the drift missing, the
// junction is shown, the failure is reported and nothing is returned for the record.
std::optional<Calibrated> calibrateColdJunction(shell::Session &s)
{
    const ColdJunctionReply reply = CalibrateColdJunction(s.connection.link);
    if (!reply.replied)
        return std::nullopt;
    const struct {
        // A reference into `reply`, which therefore has to outlive the table.
        const std::optional<std::int32_t> &value;
        int control;
    } readings[] = {{reply.junction, CAL_TCJ_VALUE}, {reply.drift, CAL_TCD_VALUE}, {reply.reference, CAL_CJ_TEMP}};
    // The values before a missing tag stay shown.
    for (const auto &r : readings) {
        if (!r.value) {
            ShowStatus(s.panels, texts::Tr(texts::kColdJunctionFailed), STATUS_PLAIN);
            return std::nullopt;
        }
        SetCtrlVal(s.panels.calPage, r.control, Tenths(*r.value));
    }
    ShowStatus(s.panels, texts::Tr(texts::kColdJunctionOk), STATUS_PLAIN);
    // The record gets the integers as returned; only the display goes through Tenths. The
    // dereferences rely on the loop above having returned on a missing value.
    return Calibrated{CalPoint::ColdJunction, {*reply.junction, *reply.drift, *reply.reference}};
}

// CAL_CJ_TEMP is both input and output: its number is sent as the reference, then replaced by the
// one the meter returns. The next press sends that unless the user types another.
std::optional<Calibrated> calibrateColdJunctionTemperature(shell::Session &s)
{
    float reference = 0;
    GetCtrlVal(s.panels.calPage, CAL_CJ_TEMP, &reference);
    const PointReply reply = CalibrateColdJunctionAt(s.connection.link, reference);
    if (!reply.replied)
        return std::nullopt;
    const auto value = reply.value;
    if (!value) {
        ShowStatus(s.panels, texts::Tr(texts::kColdJunctionTempFailed), STATUS_PLAIN);
        return std::nullopt;
    }
    const double temperature = Tenths(*value);
    SetCtrlVal(s.panels.calPage, CAL_CJ_TEMP, temperature);
    ShowStatus(s.panels,
               texts::Tr(texts::kColdJunctionTempOk, {texts::NumberText(temperature, 1, texts::ScreenLocale())}),
               STATUS_PLAIN);
    return Calibrated{CalPoint::ColdJunctionTemp, {*value}};
}

} // namespace

void LoadCalibrationPoints(int calPage, PointSelection &points)
{
    GetCtrlIndex(calPage, CAL_TC_POINTS, &points.tcPointIndex);
    GetCtrlIndex(calPage, CAL_CURR_POINTS, &points.currPointIndex);
    GetCtrlIndex(calPage, CAL_VOLT_POINTS, &points.voltPointIndex);
}

int CalSliders(int panel, int control, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    PointSelection &points = shell::SessionOf(callbackData).calibration.points;
    // The tick the user sees is the point Calibrate will calibrate.
    for (const PointButton &b : kPointButtons)
        if (control == b.list) {
            GetCtrlIndex(panel, control, &(points.*b.index));
            SetTreeItemAttribute(panel, control, points.*b.index, ATTR_SELECTED, 1);
        }
    return 0;
}

namespace {

// The command a press is about to send, for the started record written
// before it goes out; nothing when the press sends nothing.
std::vector<std::string> aboutToSend(const shell::Session &s, int control)
{
    // Looks the command up with the same arguments as calibratePoint, so the recording and the
    // exchange agree on what is sent, or that nothing is.
    for (const PointButton &b : kPointButtons)
        if (control == b.button) {
            const auto point =
                CalibrationCommand(b.kind, s.calibration.points.*b.index, s.connection.meter.panelMount != 0);
            return point ? std::vector<std::string>{files::CommandText(point->command, 0)} : std::vector<std::string>{};
        }
    if (control == CAL_CJ_CALIBRATE)
        return {files::CommandText(comms::CMD_TCJ, 0)};
    // Reached for any control that is neither a point button nor CAL_CJ_CALIBRATE; CalRecord's
    // temperature branch reads the same field again for the exchange.
    float reference = 0;
    GetCtrlVal(s.panels.calPage, CAL_CJ_TEMP, &reference);
    return {files::CommandText(comms::CMD_TCC, reference)};
}

} // namespace

int CalRecord(int, int control, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    ShowStatus(s.panels, texts::Tr(texts::kCalibratingPoints), STATUS_PLAIN);
    // Held until the callback returns. It is declared before `recording`, so it is also destroyed
    // after it.
    const InputLock lock(s.panels.calPage);
    // Stays empty when the press has no command to send; then there is nothing to finish and
    // nothing is noted.
    std::optional<device::window::ChangeRecording> recording;
    if (const auto toSend = aboutToSend(s, control); !toSend.empty())
        recording.emplace(s.panels, s.connection, files::kCalibration, toSend);
    std::optional<Calibrated> calibrated;
    for (const PointButton &b : kPointButtons)
        if (control == b.button)
            calibrated = calibratePoint(s, b);
    if (control == CAL_CJ_CALIBRATE)
        calibrated = calibrateColdJunction(s);
    else if (control == CAL_CJ_TEMP_CALIBRATE)
        calibrated = calibrateColdJunctionTemperature(s);
    // After the exchange: the record listens, it sends nothing.
    if (calibrated && recording && !recording->sent().empty())
        NoteCalibration(s.calibration, s.panels.calPage, calibrated->point, recording->sent().back(),
                        calibrated->values);
    // Comes after NoteCalibration, which needs the recording's list of sent commands, and runs for
    // a failed exchange as well.
    if (recording)
        recording->finish();
    return 0;
}

} // namespace calibration::window
