// SPDX-License-Identifier: MIT
// quillspan-cli --port P calibrate POINT: one calibrate command on one
// meter, sent as the window's buttons send it, for benches that drive the
// calibrator and the meter from a script.
#include "CalibrationCli.h"
#include "CalibrationPassword.h"
#include "CommandTable.h"
#include "ExitStatus.h"
#include "KeepingSink.h"
#include "Output.h"
#include "Report.h"

#include "calibration/CalExchange.h"
#include "calibration/RecordFile.h"
#include "comms/ReplyValues.h"
#include "comms/SentCommands.h"
#include "device/MeterQueries.h"
#include "files/ChangeHistory.h"
#include "texts/CalibrationTexts.h"
#include "texts/CommandLineTexts.h"
#include "texts/Numbers.h"

#include <QJsonArray>

#include <cstdio>

namespace cli {

namespace {

using namespace calibration;

// `replied` and `found` are kept apart because they end in different statuses: silence gives
// kNoReply, an answer lacking a tag gives kIncomplete. `values` is filled only when `found` is
// true, with three numbers for ColdJunction (junction, drift, reference) and one for other points.
struct PointOutcome {
    bool replied = false;
    bool found = false;               // every tag the point answers with
    std::vector<std::int32_t> values; // as the meter returned them
};

// The window's texts for the point's success and failure.
struct PointWords {
    texts::UserText success, failure;
};

PointWords wordsOf(CalPoint point)
{
    switch (point) {
    case CalPoint::TcLow:
    case CalPoint::TcMid:
    case CalPoint::TcHigh: return {texts::kTcPointCalibrated, texts::kTcPointFailed};
    case CalPoint::CurrentLow:
    case CalPoint::CurrentHigh: return {texts::kCurrentPointCalibrated, texts::kCurrentPointFailed};
    case CalPoint::VoltageLow:
    case CalPoint::VoltageHigh: return {texts::kVoltagePointCalibrated, texts::kVoltagePointFailed};
    case CalPoint::ColdJunction: return {texts::kColdJunctionOk, texts::kColdJunctionFailed};
    case CalPoint::ColdJunctionTemp: return {texts::kColdJunctionTempOk, texts::kColdJunctionTempFailed};
    }
    // Reached only by a value outside the enumerators above; it gives the function a result on
    // that path too.
    return {texts::kTcPointCalibrated, texts::kTcPointFailed};
}

// One calibrate command on one meter, from opening the line to the history entry. The steps share
// report_, which collects the texts and the status. The row in a.command must not be null, since
// the constructor reads its name.
class CalibrateRun {
public:
    CalibrateRun(const CalArguments &a, CalPoint point, float temperature)
        : a_(a), point_(point), temperature_(temperature), report_(a.port, a.command->name), link_(sink_)
    {}

    // `record` may be null, and then nothing is written to a record file. Failures up to the
    // identity query return at once; after an exchange, successful or not, the run goes on to
    // history().
    Report run(CalibrationRecord *record, const std::string &recordPath)
    {
        report_.set("point", PointName(point_));
        if (link_.OpenDevice(a_.port, a_.baud) != 0) {
            report_.fail(kNoReply, sink_.why());
            return report_;
        }
        device::MeterIdentity meter;
        // Cleared before each exchange, so that a reason taken from sink_.why() belongs to the
        // step that failed and not to an earlier one.
        sink_.clear();
        // The identity is needed before a calibrate command can be chosen: panelMount selects the
        // command, and the version goes into the record and the history. Without a complete answer
        // no calibrate command is sent.
        switch (device::QueryMeter(link_, &meter)) {
        case device::QueryResult::NoReply: report_.fail(kNoReply, sink_.why()); return report_;
        case device::QueryResult::BadReply: report_.fail(kIncomplete, Say(texts::kResponseError)); return report_;
        case device::QueryResult::Ok: break;
        }
        const bool panelMount = meter.kind.panelMount != 0;
        // Must exist before exchange() runs, because keep() and history() take the commands from
        // it afterwards.
        const comms::SentCommands sent(link_);
        sink_.clear();
        const std::optional<PointOutcome> outcome = exchange(panelMount);
        // An empty optional means refused before sending, which differs from an outcome with
        // `replied` false. It returns here, so a refused point leaves no history entry.
        if (!outcome)
            return report_; // refused for this kind of meter
        const PointWords words = wordsOf(point_);
        if (!outcome->replied) {
            report_.fail(kNoReply, sink_.why());
        } else if (!outcome->found) {
            report_.fail(kIncomplete, Say(words.failure));
        } else {
            say(words.success, outcome->values);
            QJsonArray returned;
            for (std::int32_t v : outcome->values)
                returned.append(v);
            // The JSON gets the integers as the meter returned them, while the text from say() may
            // show the same values scaled.
            report_.set("returned", returned);
        }
        // A record changes only on a complete answer, so a failed attempt leaves the earlier
        // result in the file. The test for an empty command list also guards back().
        if (record && outcome->replied && outcome->found && !sent.commands().empty())
            keep(*record, recordPath, panelMount, meter.version, sent.commands().back(), outcome->values);
        // Comes after say() and keep(), because the history entry is built from the lines they
        // added to the report.
        history(meter.version, sent);
        return report_;
    }

private:
    // Nothing when the meter has no such point (nothing is sent).
    std::optional<PointOutcome> exchange(bool panelMount)
    {
        PointOutcome o;
        // These two points have calls of their own and take no part in the position and command
        // lookup used for the others below.
        if (point_ == CalPoint::ColdJunction || point_ == CalPoint::ColdJunctionTemp) {
            // The standard meter has no cold-junction calibration; the
            // window dims its buttons there.
            if (!panelMount) {
                report_.fail(kIncomplete, Say(texts::kCliNoColdJunction));
                return std::nullopt;
            }
            if (point_ == CalPoint::ColdJunction) {
                const ColdJunctionReply r = CalibrateColdJunction(link_);
                o.replied = r.replied;
                // All three values are required. A partial answer leaves o.values empty, so say()
                // can index 0 to 2 without testing.
                o.found = r.junction && r.drift && r.reference;
                if (o.found)
                    o.values = {*r.junction, *r.drift, *r.reference};
            } else {
                const PointReply r = CalibrateColdJunctionAt(link_, temperature_);
                o.replied = r.replied;
                o.found = r.value.has_value();
                if (o.found)
                    o.values = {*r.value};
            }
            return o;
        }
        // A point's place depends on the kind of meter. If it has no position, or the position has
        // no command, the point is refused before anything is sent.
        const auto position = PositionOf(point_, panelMount);
        const auto command = position ? CalibrationCommand(position->list, position->index, panelMount) : std::nullopt;
        if (!command) {
            report_.fail(kIncomplete, Say(texts::kCliNoSuchPoint, {PointName(point_)}));
            return std::nullopt;
        }
        const PointReply r = CalibratePoint(link_, *command);
        o.replied = r.replied;
        o.found = r.value.has_value();
        if (o.found)
            o.values = {*r.value};
        return o;
    }

    // The window's status text; the cold junction's values in tenths.
    void say(texts::UserText success, const std::vector<std::int32_t> &values)
    {
        // The C locale gives a decimal point whatever the user's language, so scripts read one
        // format: a returned 253 is shown as 25.3.
        const QLocale c = QLocale::c();
        if (point_ == CalPoint::ColdJunction) {
            report_.say(texts::Tr(texts::kCliColdJunctionValues, {texts::NumberText(Tenths(values[0]), 1, c),
                                                                  texts::NumberText(Tenths(values[1]), 1, c),
                                                                  texts::NumberText(Tenths(values[2]), 1, c)}));
            // The cold junction's success text takes no values, so they are printed on a line of
            // their own before it.
            report_.say(texts::Tr(success));
        } else if (point_ == CalPoint::ColdJunctionTemp) {
            report_.say(texts::Tr(success, {texts::NumberText(Tenths(values[0]), 1, c)}));
        } else {
            report_.say(texts::Tr(success, {std::to_string(values[0])}));
        }
    }

    // Runs after the meter has already been calibrated, so a failed save cannot undo that; the run
    // then ends with kNotSaved.
    void keep(CalibrationRecord &record, const std::string &path, bool panelMount, float version,
              const std::string &command, const std::vector<std::int32_t> &values)
    {
        SetDetectedMeter(record.meter, panelMount, version);
        // Not null, because RunCalibrateCommand refuses a record without this point before the run
        // starts.
        TestPoint *p = FindPoint(record, point_);
        p->command = command;
        p->returned = values;
        Refusal why;
        if (!SaveRecordFile(path, record, &why))
            report_.fail(kNotSaved, Words(why));
        else
            report_.say(texts::Tr(texts::kCliPointRecorded, {record.certificate}));
    }

    // Writes one entry for the whole run, and none if nothing was sent or the report has no text.
    // A failure to append is only printed on stderr and leaves the exit status as it was.
    void history(float version, const comms::SentCommands &sent)
    {
        if (sent.commands().empty() || report_.lines().empty())
            return;
        // What the meter answered, and the record it went into.
        std::string outcome;
        // Joins the lines with single spaces and none in front: "A" and "B" become "A B".
        for (const std::string &line : report_.lines())
            outcome += (outcome.empty() ? "" : " ") + line;
        std::string why;
        if (!files::AppendChangeRecord(
                files::RecordFor(files::kCalibration, a_.port, version, sent.commands(), outcome), {}, &why))
            std::fprintf(stderr, "%s\n", texts::Tr(texts::kCliNotInHistory, {why}).c_str());
    }

    // A reference, so the arguments must outlive the run.
    const CalArguments &a_;
    CalPoint point_;
    float temperature_;
    Report report_;
    // Declared before link_, which is constructed with it: members are initialised in the order of
    // declaration.
    KeepingSink sink_;
    comms::Link link_;
};

} // namespace

// a.words no longer holds the command's name. RunCalibrateCommand reads words[0] without a test
// and relies on this check having run first.
int CheckCalibrateWords(const CalArguments &a, const Command *row)
{
    if (!row->fits(a.words.size()))
        return Refuse(a, Say(texts::kArgCalibrateNeedsPoint));
    return kOk;
}

// Checks everything that needs no meter first: the point, the temperature, the port, the
// descriptor and the record. The password comes next, and only when it matches is the line opened.
int RunCalibrateCommand(const CalArguments &a)
{
    const QString word = a.words[0];
    const auto point = PointNamed(word.section('=', 0, 0).toStdString());
    float temperature = 0;
    // Refuses both mismatches at once: ColdJunctionTemp without "=", and another point with it.
    // Without "=", section() returns the whole word, so the name is still found.
    if (!point || (*point == CalPoint::ColdJunctionTemp) != word.contains('='))
        return Refuse(a, Say(texts::kArgCalibrateNeedsPoint));
    if (*point == CalPoint::ColdJunctionTemp) {
        // Takes all that follows the first "=", read in the C locale, so "=23.5" means the same on
        // every system.
        const auto t = ReadingFromText(word.section('=', 1).toStdString(), QLocale::c());
        if (!t)
            return Refuse(a, Say(texts::kReadingNotNumber, {word.section('=', 1)}));
        temperature = static_cast<float>(*t);
    }
    if (a.port.empty())
        return Refuse(a, Say(texts::kArgNoMeter));
    // -1 stands for the terminal. A negative number given with --password-fd is refused, so it
    // cannot be mistaken for that default.
    int fd = -1;
    if (a.has("password-fd")) {
        bool ok = false;
        fd = a.parser.value("password-fd").toInt(&ok);
        if (!ok || fd < 0)
            return Refuse(a, Say(texts::kArgPasswordFd, {a.parser.value("password-fd")}));
    }

    // A bad record is refused before the meter is touched.
    CalibrationRecord record;
    const std::string recordPath = a.value("record");
    if (a.has("record")) {
        Refusal why;
        if (!ReadRecordFile(recordPath, &record, &why))
            return Refuse(a, Words(why));
        // A finished record takes no more points, so this is settled before the meter is
        // calibrated.
        if (!record.open())
            return Refuse(a, Say(texts::kRecordFinished, {record.certificate}));
        if (!FindPoint(record, *point))
            return Refuse(a, Say(texts::kCliPointNotInRecord, {PointName(*point), record.certificate}));
    }

    Message why;
    if (!CheckCalibrationPassword(fd, &why))
        return Refuse(a, why);

    const Report report = CalibrateRun(a, *point, temperature).run(a.has("record") ? &record : nullptr, recordPath);
    PrintReport(report, a.json, false);
    return report.status();
}

} // namespace cli
