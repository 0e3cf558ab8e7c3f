// SPDX-License-Identifier: MIT
#include "CalRecordPage.h"

#include "calibration/CertificatePdf.h"
#include "calibration/RecordFile.h"
#include "calibration/ReferenceStandards.h"

#include "device/DeviceState.h"
#include "files/ChangeHistory.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "texts/CalibrationTexts.h"
#include "texts/Numbers.h"

#include <QStringList>

namespace calibration::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

// Keeps the calibration record: starts it from a dialog, adds readings and button presses, shows
// the verdicts and ends it with a PDF certificate. The record lives in CalibrationState, and a
// non-empty recordPath is what makes it open. Changes are made in memory and saved through keep,
// which restores an earlier copy when the file cannot be written. Finishing saves the record
// first, then adds to the change history, writes the PDF and clears the path. Typed text is
// trimmed on reading, so a field of spaces counts as empty.
std::string textOf(int panel, int control)
{
    std::string text;
    GetCtrlVal(panel, control, &text);
    return QString::fromStdString(text).trimmed().toStdString();
}

void say(int calPage, const std::string &words)
{
    SetCtrlVal(calPage, CAL_RECORD_STATE, words);
}

// A typed number in the user's way of writing it; empty gives nothing and
// no refusal.
bool typedNumber(int panel, int control, std::optional<double> *out, Refusal *why)
{
    // An empty field leaves *out as it was, so callers pass in an optional that is still unset.
    // False comes only with `why` filled in.
    const std::string text = textOf(panel, control);
    if (text.empty())
        return true;
    *out = ReadingFromText(text, texts::ScreenLocale());
    if (!*out)
        *why = {texts::kReadingNotNumber, {text}};
    return out->has_value();
}

// A missing value becomes a dash, to keep it apart from a reading of 0.
std::string shown(const std::optional<double> &v, int places)
{
    return v ? texts::NumberText(*v, places, texts::ScreenLocale()) : std::string("—");
}

int placesOf(const CalibrationRecord &r)
{
    int places = 0;
    for (double step = r.tolerance.resolution; step < 0.999999 && places < 6; step *= 10)
        ++places;
    return places;
}

// Rebuilds the whole box from the record and judges every point anew. Errors and limits get one
// decimal more than the readings: with a resolution of 0.1, readings show one place and errors
// two.
void showVerdicts(int calPage, const CalibrationRecord &r)
{
    ResetTextBox(calPage, CAL_RECORD_VERDICTS, "");
    const int places = placesOf(r);
    for (const TestPoint &p : r.points) {
        const PointVerdict v = JudgePoint(r, p);
        std::string adjustment = "—";
        // An empty command means no calibration press was noted for this point, so the adjustment
        // stays a dash. Several returned values are joined with commas.
        if (!p.command.empty()) {
            std::string returned;
            for (std::int32_t value : p.returned)
                returned += (returned.empty() ? "" : ", ") + std::to_string(value);
            adjustment = texts::Tr(texts::kCertCommandReturned, {p.command, returned});
        }
        InsertTextBoxLine(
            calPage, CAL_RECORD_VERDICTS, -1,
            texts::Tr(texts::kRecordPointLine, {PointWords(p.point), shown(p.applied, places), shown(p.asFound, places),
                                                shown(v.foundError, places + 1), adjustment, shown(p.asLeft, places),
                                                shown(v.leftError, places + 1), shown(v.limit, places + 1),
                                                v.verdict ? VerdictWords(*v.verdict) : "—"}));
    }
    const auto overall = OverallVerdict(r);
    InsertTextBoxLine(
        calPage, CAL_RECORD_VERDICTS, -1,
        texts::Tr(texts::kCertOverall, {overall ? VerdictWords(*overall) : texts::Tr(texts::kCertNoVerdict)}));
}

bool recordOpen(const CalibrationState &calibration)
{
    return !calibration.recordPath.empty();
}

// Saves the changed record, or puts the old one back and says why.
bool keep(CalibrationState &calibration, int calPage, const CalibrationRecord &before)
{
    // `before` has to be copied ahead of the change. Putting it back keeps the record in memory
    // equal to the last one saved.
    Refusal why;
    if (SaveRecordFile(calibration.recordPath, calibration.record, &why))
        return true;
    calibration.record = before;
    say(calPage, why.words());
    return false;
}

// Builds the record in a local variable and hands it to `calibration` only once its file exists. A
// refusal at any step therefore leaves no record open, and the user can correct the dialog and try
// again.
std::optional<Refusal> startFromDialog(CalibrationState &calibration, const device::DeviceState &meter, int dialog,
                                       std::vector<Refusal> *warnings)
{
    CalibrationRecord r;
    // Taken once, so the references and the certificate number are worked out for the same day.
    const QDate today = QDate::currentDate();
    r.started = QDateTime::currentDateTime();
    int rule = 0;
    GetCtrlVal(dialog, CALREC_RULE, &rule);
    // Only 1 selects the guard band; any other value means simple acceptance.
    r.rule = rule == 1 ? DecisionRule::GuardBanded : DecisionRule::SimpleAcceptance;

    // The tolerance's three numbers, with ";" between: a decimal comma
    // may be in them.
    const QStringList parts = QString::fromStdString(textOf(dialog, CALREC_TOLERANCE)).split(';');
    if (parts.size() != 3)
        return Refusal{texts::kRecordToleranceForm, {}};
    // In the order they are typed. Where the comma is the decimal sign, "0,1;0;1" means 0.1 % of
    // span, 0 % of reading and 1 display unit.
    double *tolerance[] = {&r.tolerance.percentOfSpan, &r.tolerance.percentOfReading, &r.tolerance.displayUnits};
    for (int i = 0; i < 3; ++i) {
        const auto v = ReadingFromText(parts[i].trimmed().toStdString(), texts::ScreenLocale());
        if (!v)
            return Refusal{texts::kReadingNotNumber, {parts[i].trimmed().toStdString()}};
        *tolerance[i] = *v;
    }
    Refusal why;
    std::optional<double> span, resolution;
    // The || chain stops at the first field that is not a number, so `why` speaks of that one.
    // Ambient temperature and humidity go straight into the record's optionals and stay unset when
    // blank.
    if (!typedNumber(dialog, CALREC_SPAN, &span, &why) || !typedNumber(dialog, CALREC_RESOLUTION, &resolution, &why) ||
        !typedNumber(dialog, CALREC_AMBIENT, &r.ambientTemperature, &why) ||
        !typedNumber(dialog, CALREC_HUMIDITY, &r.humidity, &why))
        return why;
    // A blank span or resolution becomes 0, not the struct's default of 1 for the resolution;
    // CheckTolerance then decides whether that will do.
    r.tolerance.span = span.value_or(0);
    r.tolerance.resolution = resolution.value_or(0);
    if (auto refused = CheckTolerance(r.tolerance))
        return refused;

    r.units = textOf(dialog, CALREC_UNITS);
    r.meter.tag = textOf(dialog, CALREC_TAG);
    r.meter.serial = textOf(dialog, CALREC_SERIAL);
    r.site = textOf(dialog, CALREC_SITE);
    r.location = textOf(dialog, CALREC_LOCATION);
    r.technician = textOf(dialog, CALREC_TECHNICIAN);
    r.approver = textOf(dialog, CALREC_APPROVER);
    SetDetectedMeter(r.meter, meter.panelMount != 0, meter.meterVersion);

    std::vector<ReferenceStandard> known;
    if (!ReadReferences(ReferencesPath(), &known, &why))
        return why;
    std::vector<std::string> ids;
    // SkipEmptyParts drops only pieces of no length, hence the second test for pieces of spaces:
    // "A, ,B" gives A and B.
    for (const QString &id : QString::fromStdString(textOf(dialog, CALREC_REFERENCES)).split(',', Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            ids.push_back(id.trimmed().toStdString());
    if (auto refused = UseReferences(r, ids, known, today, warnings))
        return refused;

    // A typed number wins; the next one is asked for only when the field is blank.
    const std::string typed = textOf(dialog, CALREC_CERTIFICATE);
    r.certificate = typed.empty() ? NextCertificateNumber(today) : typed;
    std::string path;
    // The last step that can refuse, after all the checks, so a refused dialog does not leave a
    // record file behind from an earlier step.
    if (!CreateRecordFile(r, &path, &why))
        return why;
    calibration.record = r;
    calibration.recordPath = path;
    return std::nullopt;
}

} // namespace

// Reads the file afresh on each call, so changes made to the register since the last one appear.
// When it cannot be read, the reason takes the place of the list.
void ShowReferenceRegister(int calPage)
{
    std::vector<ReferenceStandard> known;
    Refusal why;
    if (!ReadReferences(ReferencesPath(), &known, &why)) {
        ResetTextBox(calPage, CAL_RECORD_REGISTER, why.words());
        return;
    }
    ResetTextBox(calPage, CAL_RECORD_REGISTER,
                 known.empty() ? texts::Tr(texts::kRegisterEmpty, {ReferencesPath()}) : std::string());
    const QDate today = QDate::currentDate();
    const QLocale locale = texts::ScreenLocale();
    for (const ReferenceStandard &r : known) {
        std::string state;
        // Overdue is tested first, so a reference past its date is never shown with the milder
        // wording.
        if (OverdueRefusal(r, today))
            state = texts::Tr(texts::kReferenceOverdue);
        else if (DueSoonWarning(r, today))
            state = texts::Tr(texts::kReferenceDueSoon);
        const std::string u =
            texts::Tr(texts::kCertUncertaintyValue, {locale.toString(r.uncertainty, 'g', 12).toStdString(), r.units,
                                                     locale.toString(r.coverage, 'g', 12).toStdString()});
        InsertTextBoxLine(
            calPage, CAL_RECORD_REGISTER, -1,
            texts::Tr(texts::kReferenceLine, {r.id, r.description, r.model, r.serial, r.certificate,
                                              locale.toString(r.due, QLocale::ShortFormat).toStdString(), u, state}));
    }
}

// Called after each successful press, and does nothing while no record is open. A press brings no
// nominal or applied value, so it cannot create a point: the point must have been entered before,
// or the user is told the press was not kept.
void NoteCalibration(CalibrationState &calibration, int calPage, CalPoint point, const std::string &command,
                     const std::vector<std::int32_t> &values)
{
    if (!recordOpen(calibration))
        return;
    const CalibrationRecord before = calibration.record;
    TestPoint *p = FindPoint(calibration.record, point);
    if (!p) {
        say(calPage, texts::Tr(texts::kRecordPressNotKept, {PointWords(point)}));
        return;
    }
    // A second press on the same point replaces the command and values of the first. `p` points
    // into the record, which keep may assign over, so it must not be used after that call.
    p->command = command;
    p->returned = values;
    if (!keep(calibration, calPage, before))
        return;
    showVerdicts(calPage, calibration.record);
    say(calPage, texts::Tr(texts::kRecordPressKept, {PointWords(point), calibration.record.certificate}));
}

// Shows the record area and refreshes the register even when a record is open, but only one can be
// open at a time: the dialog is not offered until the current one is finished.
int CalRecordStart(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    SetCtrlAttribute(s.panels.calPage, CAL_RECORD_AREA, ATTR_VISIBLE, 1);
    ShowReferenceRegister(s.panels.calPage);
    if (recordOpen(s.calibration)) {
        say(s.panels.calPage, texts::Tr(texts::kRecordStillOpen, {s.calibration.record.certificate}));
        return 0;
    }
    const int dialog = LoadPanel(0, kWindowFile, CALREC_PANEL);
    if (dialog < 0)
        return 0;
    // The open dialog's panel, set back to 0 by both OK and Cancel.
    s.calibration.recordDialog = dialog;
    SetPanelAttribute(dialog, ATTR_ESCAPE_CONTROL, CALREC_CANCEL);
    InstallPopup(dialog);
    return 0;
}

int CalRecordStartOk(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    std::vector<Refusal> warnings;
    if (const auto refused = startFromDialog(s.calibration, s.connection.meter, panel, &warnings)) {
        // The dialog stays up with its fields as typed, so one entry can be corrected without
        // filling in the rest again.
        SetCtrlVal(panel, CALREC_MESSAGE, refused->words());
        return 0;
    }
    // Only now, since startFromDialog reads its fields from this panel.
    DiscardPanel(panel);
    s.calibration.recordDialog = 0;
    std::string words = texts::Tr(texts::kRecordStarted, {s.calibration.record.certificate, s.calibration.recordPath});
    for (const Refusal &w : warnings)
        words += " " + w.words() + ".";
    say(s.panels.calPage, words);
    showVerdicts(s.panels.calPage, s.calibration.record);
    // Offers the first reference named in the dialog for the coming points; the user may type
    // another.
    if (!s.calibration.record.references.empty())
        SetCtrlVal(s.panels.calPage, CAL_RECORD_POINT_REF, s.calibration.record.references.front().id);
    return 0;
}

int CalRecordStartCancel(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    DiscardPanel(panel);
    shell::SessionOf(callbackData).calibration.recordDialog = 0;
    return 0;
}

int CalRecordEnter(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    if (!recordOpen(s.calibration)) {
        say(s.panels.calPage, texts::Tr(texts::kRecordNoneOpen));
        return 0;
    }
    int index = 0;
    GetCtrlVal(s.panels.calPage, CAL_RECORD_POINT, &index);
    // Clamped before the cast, so the index always falls between 0 and ColdJunctionTemp: -1
    // becomes 0. This needs ColdJunctionTemp to stay the last enumerator.
    const CalPoint point = static_cast<CalPoint>(std::clamp(index, 0, int(CalPoint::ColdJunctionTemp)));
    const TestPoint *old = FindPoint(s.calibration.record, point);
    // Starts from the point already kept, so blank fields leave its values alone and as found and
    // as left can be entered at different times, with a press in between.
    TestPoint p = old ? *old : TestPoint{};
    p.point = point;
    Refusal why;
    std::optional<double> nominal, applied, found, left;
    if (!typedNumber(s.panels.calPage, CAL_RECORD_NOMINAL, &nominal, &why) ||
        !typedNumber(s.panels.calPage, CAL_RECORD_APPLIED, &applied, &why) ||
        !typedNumber(s.panels.calPage, CAL_RECORD_AS_FOUND, &found, &why) ||
        !typedNumber(s.panels.calPage, CAL_RECORD_AS_LEFT, &left, &why)) {
        say(s.panels.calPage, why.words());
        return 0;
    }
    // A new point has no earlier values to fall back on; without this test the defaults of
    // TestPoint would pass for typed ones.
    if (!old && (!nominal || !applied)) {
        say(s.panels.calPage, texts::Tr(texts::kRecordNewPointNeeds, {PointWords(point)}));
        return 0;
    }
    const std::string reference = textOf(s.panels.calPage, CAL_RECORD_POINT_REF);
    if (!reference.empty())
        p.reference = reference;
    // Blank and zero differ: with 100 kept as applied, a blank field leaves 100, while a typed 0
    // replaces it.
    p.nominal = nominal.value_or(p.nominal);
    p.applied = applied.value_or(p.applied);
    if (found)
        p.asFound = found;
    if (left)
        p.asLeft = left;
    // Copied before SetPoint changes the record, for keep to put back if the save fails.
    const CalibrationRecord before = s.calibration.record;
    if (const auto refused = SetPoint(s.calibration.record, p)) {
        say(s.panels.calPage, refused->words());
        return 0;
    }
    if (!keep(s.calibration, s.panels.calPage, before))
        return 0;
    showVerdicts(s.panels.calPage, s.calibration.record);
    say(s.panels.calPage, texts::Tr(texts::kRecordPointKept, {PointWords(point), s.calibration.record.certificate}));
    // The next reading starts empty, so a reading is never kept twice.
    SetCtrlVal(s.panels.calPage, CAL_RECORD_AS_FOUND, "");
    SetCtrlVal(s.panels.calPage, CAL_RECORD_AS_LEFT, "");
    return 0;
}

int CalRecordFinish(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    if (!recordOpen(s.calibration)) {
        say(s.panels.calPage, texts::Tr(texts::kRecordNoneOpen));
        return 0;
    }
    std::string pdf;
    const int chosen = FileSelectPopup(".pdf", texts::Tr(texts::kCertTitle), true, &pdf);
    if (chosen != VAL_EXISTING_FILE_SELECTED && chosen != VAL_NEW_FILE_SELECTED)
        return 0; // the record stays open
    // Without the remarks and the finishing time, so a failed save puts back an unfinished record
    // that is still open.
    const CalibrationRecord before = s.calibration.record;
    s.calibration.record.remarks = textOf(s.panels.calPage, CAL_RECORD_REMARKS);
    s.calibration.record.finished = QDateTime::currentDateTime();
    if (!keep(s.calibration, s.panels.calPage, before))
        return 0;
    const auto overall = OverallVerdict(s.calibration.record);
    std::string words;
    std::string failed;
    // A failure here does not stop the finish, as the record is already saved; it becomes a
    // sentence added after the main message. The history entry is worded in English whatever the
    // screen's language.
    if (!files::AppendChangeRecord(
            files::RecordFor(files::kCalibration, s.connection.link.PortName(), s.connection.meter.meterVersion, {},
                             texts::English(texts::kRecordFinishedHistory,
                                            {s.calibration.record.certificate, s.calibration.recordPath,
                                             overall ? VerdictKey(*overall) : "none"})),
            {}, &failed))
        words = texts::Tr(texts::kCliNotInHistory, {failed}) + " ";
    Refusal why;
    // The certificate is made from the record just saved. If it cannot be written, the record is
    // finished all the same and the message gives the reason.
    if (WriteCertificatePdf(pdf, s.calibration.record, &why))
        words = texts::Tr(texts::kRecordFinishedWith, {s.calibration.record.certificate, pdf}) + " " + words;
    else
        words = texts::Tr(texts::kRecordFinishedNoPdf, {s.calibration.record.certificate, why.words()}) + " " + words;
    showVerdicts(s.panels.calPage, s.calibration.record);
    // This is what closes the record: later presses are no longer noted, and Start offers the
    // dialog again. The record itself stays in memory until the next one replaces it.
    s.calibration.recordPath.clear();
    SetCtrlVal(s.panels.calPage, CAL_RECORD_REMARKS, "");
    say(s.panels.calPage, words);
    return 0;
}

} // namespace calibration::window
