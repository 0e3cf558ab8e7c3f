// SPDX-License-Identifier: MIT
// quillspan-cli record start|point|finish and certificate: a calibration
// record kept from a script.  `record start` makes the record file and
// prints its path; `record point` types a point's readings into it;
// `calibrate --record` adds the command sent and what the meter returned;
// `record finish` closes it and names it in the history; `certificate`
// prints its verdicts or its PDF.
#include "CalibrationCli.h"
#include "CommandTable.h"
#include "ExitStatus.h"
#include "KeepingSink.h"
#include "Output.h"

#include "calibration/CertificatePdf.h"
#include "calibration/RecordFile.h"
#include "device/MeterQueries.h"
#include "files/ChangeHistory.h"
#include "texts/CalibrationTexts.h"
#include "texts/CommandLineTexts.h"

#include <QJsonDocument>

#include <cstdio>

namespace cli {

namespace {

using namespace calibration;

// A number option: false (refused) when given and not a number.
bool number(const CalArguments &a, const char *option, std::optional<double> *out)
{
    // An option not given leaves *out as it was, so a caller can pass a field that already holds a
    // value. The C locale makes the decimal point the same on every system.
    if (!a.has(option))
        return true;
    *out = ReadingFromText(a.value(option), QLocale::c());
    return out->has_value();
}

// Takes "0.1,0.2,1" as 0.1 % of span, 0.2 % of reading and 1 display unit, with --span and
// --resolution required beside it. When nothing is returned, *why has been filled.
std::optional<Tolerance> tolerance(const CalArguments &a, Message *why)
{
    Tolerance t;
    const QStringList parts = a.parser.value("tolerance").split(',');
    std::optional<double> span, resolution;
    if (!a.has("tolerance") || parts.size() != 3 || !a.has("span") || !a.has("resolution")) {
        *why = Say(texts::kArgRecordNeedsTolerance);
        return std::nullopt;
    }
    // The order of these pointers is the order of the numbers in the option.
    double *fields[] = {&t.percentOfSpan, &t.percentOfReading, &t.displayUnits};
    for (int i = 0; i < 3; ++i) {
        const auto v = ReadingFromText(parts[i].toStdString(), QLocale::c());
        if (!v) {
            *why = Say(texts::kReadingNotNumber, {parts[i]});
            return std::nullopt;
        }
        *fields[i] = *v;
    }
    // number() is not called for the resolution once the span has failed, so an empty `span` means
    // the span is at fault, and a filled one means the resolution is.
    if (!number(a, "span", &span) || !number(a, "resolution", &resolution)) {
        *why = Say(texts::kReadingNotNumber, {a.parser.value(span ? "resolution" : "span")});
        return std::nullopt;
    }
    t.span = *span;
    t.resolution = *resolution;
    if (const auto refused = CheckTolerance(t)) {
        *why = Words(*refused);
        return std::nullopt;
    }
    return t;
}

// A point or a record without a verdict gets words of its own in the text form, so its line is not
// left out.
void printVerdicts(const CalArguments &a, const CalibrationRecord &r)
{
    if (a.json) {
        std::printf("%s\n", QJsonDocument(VerdictsJson(r)).toJson(QJsonDocument::Compact).constData());
        return;
    }
    for (const TestPoint &p : r.points) {
        const PointVerdict v = JudgePoint(r, p);
        std::printf("%s\n", texts::Tr(texts::kCliPointVerdict,
                                      {PointName(p.point),
                                       v.verdict ? VerdictWords(*v.verdict) : texts::Tr(texts::kCertNoVerdict)})
                                .c_str());
    }
    const auto overall = OverallVerdict(r);
    std::printf(
        "%s\n",
        texts::Tr(texts::kCertOverall, {overall ? VerdictWords(*overall) : texts::Tr(texts::kCertNoVerdict)}).c_str());
}

// Everything that can be refused is checked before the record file is created, so a refused start
// leaves no file behind.
int start(const CalArguments &a)
{
    CalibrationRecord r;
    // Taken once, so the certificate number and the check of the references go by the same date
    // even around midnight.
    const QDate today = QDate::currentDate();
    r.certificate = a.has("certificate") ? a.value("certificate") : NextCertificateNumber(today);
    r.started = QDateTime::currentDateTime();
    const auto rule = RuleNamed(a.has("rule") ? a.value("rule") : "simple");
    if (!rule)
        return Refuse(a, Say(texts::kArgRecordRule, {a.parser.value("rule")}));
    r.rule = *rule;
    Message why;
    const auto t = tolerance(a, &why);
    if (!t)
        return Refuse(a, why);
    r.tolerance = *t;
    r.units = a.value("units");
    r.meter.tag = a.value("tag");
    r.meter.serial = a.value("serial");
    r.site = a.value("site");
    r.location = a.value("location");
    r.technician = a.value("technician");
    r.approver = a.value("approver");
    r.remarks = a.value("remarks");
    for (auto [option, out] : {std::pair{"ambient", &r.ambientTemperature}, {"humidity", &r.humidity}})
        if (!number(a, option, out))
            return Refuse(a, Say(texts::kReadingNotNumber, {a.parser.value(option)}));
    // Applies to a generated number as well as to one typed in.
    if (auto refused = CheckCertificateNumber(r.certificate))
        return Refuse(a, Words(*refused));

    std::vector<ReferenceStandard> known;
    Refusal refused;
    if (!ReadReferences(ReferencesPath(), &known, &refused))
        return Refuse(a, Words(refused));
    std::vector<std::string> ids;
    // --reference may be given several times; each value is one standard's id, looked up among the
    // known ones by UseReferences.
    for (const QString &id : a.parser.values("reference"))
        ids.push_back(id.toStdString());
    std::vector<Refusal> warnings;
    if (auto bad = UseReferences(r, ids, known, today, &warnings))
        return Refuse(a, Words(*bad));

    // With a meter named, its identity as detection gives it.
    if (!a.port.empty()) {
        KeepingSink sink;
        comms::Link link(sink);
        device::MeterIdentity meter;
        if (link.OpenDevice(a.port, a.baud) != 0 || device::QueryMeter(link, &meter) != device::QueryResult::Ok) {
            // Printed directly so that the status is kNoReply, for a port that does not open as
            // well as for a meter that is not detected.
            PrintRefusal(sink.why(), kNoReply, a.json);
            return kNoReply;
        }
        SetDetectedMeter(r.meter, meter.kind.panelMount != 0, meter.version);
    }
    std::string path;
    if (!CreateRecordFile(r, &path, &refused))
        return Refuse(a, Words(refused));
    // Warnings do not stop the start. They go to stderr, which leaves stdout with nothing but the
    // path or the JSON object for a script to capture.
    for (const Refusal &w : warnings)
        std::fprintf(stderr, "%s\n", w.words().c_str());
    if (a.json)
        std::printf("%s\n", QJsonDocument(QJsonObject{{"certificate", QString::fromStdString(r.certificate)},
                                                      {"record", QString::fromStdString(path)}})
                                .toJson(QJsonDocument::Compact)
                                .constData());
    else
        std::printf("%s\n", path.c_str());
    return kOk;
}

int point(const CalArguments &a, CalibrationRecord &r, const std::string &path)
{
    const auto which = PointNamed(a.words.value(1).toStdString());
    // Exactly two words: the record and the point. value(1) gives an empty string when the second
    // is absent, so the lookup itself does not run past the list.
    if (!which || a.words.size() != 2)
        return Refuse(a, Say(texts::kArgRecordUsage));
    TestPoint p;
    p.point = *which;
    // A known point is edited from a copy, so options not given keep their stored values:
    // --as-left alone leaves nominal, applied and as-found as they were. A new point has nothing
    // to fall back on and must bring its reference, applied and nominal values.
    const TestPoint *old = FindPoint(r, *which);
    if (old)
        p = *old;
    else if (!a.has("reference") || !a.has("applied") || !a.has("nominal"))
        return Refuse(a, Say(texts::kArgRecordNewPoint, {PointName(*which)}));
    if (a.has("reference"))
        p.reference = a.value("reference");
    // Nominal and applied are plain numbers in the point, so they pass through optionals that can
    // say "not given"; as-found and as-left are optional there and are filled directly.
    std::optional<double> nominal, applied;
    for (auto [option, out] :
         {std::pair{"nominal", &nominal}, {"applied", &applied}, {"as-found", &p.asFound}, {"as-left", &p.asLeft}})
        if (!number(a, option, out))
            return Refuse(a, Say(texts::kReadingNotNumber, {a.parser.value(option)}));
    p.nominal = nominal.value_or(p.nominal);
    p.applied = applied.value_or(p.applied);
    if (auto refused = SetPoint(r, p))
        return Refuse(a, Words(*refused));
    Refusal why;
    // Saved before the verdicts are printed, so what is printed describes what the file holds.
    if (!SaveRecordFile(path, r, &why))
        return Refuse(a, Words(why));
    printVerdicts(a, r);
    return kOk;
}

int finish(const CalArguments &a, CalibrationRecord &r, const std::string &path)
{
    // A record can be finished once; a second call would otherwise replace its finishing time.
    if (!r.open())
        return Refuse(a, Say(texts::kRecordFinished, {r.certificate}));
    if (a.has("remarks"))
        r.remarks = a.value("remarks");
    if (a.has("approver"))
        r.approver = a.value("approver");
    r.finished = QDateTime::currentDateTime();
    Refusal why;
    // The file comes first and the history after it. If only the history fails, the record is
    // closed all the same, so that is a note on stderr and not a refusal.
    if (!SaveRecordFile(path, r, &why))
        return Refuse(a, Words(why));
    const auto overall = OverallVerdict(r);
    std::string failed;
    if (!files::AppendChangeRecord(
            files::RecordFor(files::kCalibration, "", 0, {},
                             texts::English(texts::kRecordFinishedHistory,
                                            {r.certificate, path, overall ? VerdictKey(*overall) : "none"})),
            {}, &failed))
        std::fprintf(stderr, "%s\n", texts::Tr(texts::kCliNotInHistory, {failed}).c_str());
    printVerdicts(a, r);
    // A record with no overall verdict returns kDiffers just as a failed one does, so a script
    // sees kOk only for a pass.
    return overall == Verdict::Pass ? kOk : kDiffers;
}

// The record the first word names, read; false when it cannot be, refused.
bool readRecord(const CalArguments &a, CalibrationRecord *r, int *status)
{
    // Takes the first word without looking whether there is one, so the word count has to be
    // checked beforehand, as CheckRecordWords does.
    Refusal why;
    if (ReadRecordFile(a.words[0].toStdString(), r, &why))
        return true;
    *status = Refuse(a, Words(why));
    return false;
}

} // namespace

int CheckRecordWords(const CalArguments &a, const Command *row)
{
    // A null row, no matching command, is refused with the same usage text as a wrong number of
    // words.
    if (!row || !row->fits(a.words.size()))
        return Refuse(a, Say(texts::kArgRecordUsage));
    return kOk;
}

int RunRecordStart(const CalArguments &a)
{
    return start(a);
}

int RunRecordPoint(const CalArguments &a)
{
    CalibrationRecord r;
    int status = kOk;
    return readRecord(a, &r, &status) ? point(a, r, a.words[0].toStdString()) : status;
}

int RunRecordFinish(const CalArguments &a)
{
    CalibrationRecord r;
    int status = kOk;
    return readRecord(a, &r, &status) ? finish(a, r, a.words[0].toStdString()) : status;
}

int CheckCertificateWords(const CalArguments &a, const Command *row)
{
    // --pdf with an empty value is refused here, before any record is read.
    if (!row || !row->fits(a.words.size()) || (a.has("pdf") && a.value("pdf").empty()))
        return Refuse(a, Say(texts::kArgCertificateUsage));
    return kOk;
}

int RunCertificateCommand(const CalArguments &a)
{
    const std::string path = a.words[0].toStdString();
    CalibrationRecord r;
    Refusal why;
    if (!ReadRecordFile(path, &r, &why))
        return Refuse(a, Words(why));
    if (a.has("pdf")) {
        if (!WriteCertificatePdf(a.value("pdf"), r, &why))
            return Refuse(a, Words(why));
        // Left out with --json, where stdout is to hold the one object printed below.
        if (!a.json)
            std::printf("%s\n", texts::Tr(texts::kCliCertificateWritten, {a.value("pdf")}).c_str());
    }
    // Text without --pdf prints the verdicts, text with --pdf only the line above, and --json the
    // verdicts either way.
    if (a.json || !a.has("pdf"))
        printVerdicts(a, r);
    // The verdict does not change the status here: a failed calibration whose certificate could be
    // produced still returns kOk, unlike `record finish`.
    return kOk;
}

} // namespace cli
