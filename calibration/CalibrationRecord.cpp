// SPDX-License-Identifier: MIT
#include "CalibrationRecord.h"

#include "comms/ReplyValues.h"
#include "texts/CalibrationTexts.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace calibration {

namespace {

// Builds, judges, checks and stores a calibration record. UseReferences first copies the chosen
// standards into the record, and SetPoint then accepts only points that name one of those copies.
// Verdicts are not stored: JudgePoint works them out from the readings, the tolerance, the
// reference's uncertainty and the rule, and OverallVerdict and VerdictsJson build on it.
// RecordJson and RecordFromJson are a pair, so a key changed in one has to change in the other,
// and loading repeats the certificate, tolerance and reference checks.
QJsonValue optionalNumber(const std::optional<double> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

// A missing key and an explicit null both succeed and clear the value; only a value of another
// kind, such as the text "21", fails.
bool readOptional(const QJsonObject &j, const char *key, std::optional<double> *out)
{
    const QJsonValue v = j.value(key);
    if (v.isNull() || v.isUndefined()) {
        out->reset();
        return true;
    }
    if (!v.isDouble())
        return false;
    *out = v.toDouble();
    return true;
}

// A missing key fails like a wrong type, but an empty string is accepted, which lets fields such
// as the approver stay blank. `out` is untouched on failure.
bool readText(const QJsonObject &j, const char *key, std::string *out)
{
    if (!j.value(key).isString())
        return false;
    *out = j.value(key).toString().toStdString();
    return true;
}

bool readNumber(const QJsonObject &j, const char *key, double *out)
{
    if (!j.value(key).isDouble())
        return false;
    *out = j.value(key).toDouble();
    return true;
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

QJsonObject pointJson(const TestPoint &p)
{
    QJsonArray returned;
    for (std::int32_t v : p.returned)
        returned.append(v);
    return QJsonObject{{"point", PointName(p.point)},
                       {"nominal", p.nominal},
                       {"reference", text(p.reference)},
                       {"applied", p.applied},
                       {"asFound", optionalNumber(p.asFound)},
                       {"command", text(p.command)},
                       {"returned", returned},
                       {"asLeft", optionalNumber(p.asLeft)}};
}

// Failure can leave `p` partly filled, so the caller passes a fresh TestPoint and drops it when
// this returns false.
bool pointFromJson(const QJsonObject &j, TestPoint *p)
{
    // A missing or non-text "point" turns into an empty string, which matches no name and so fails
    // the test below.
    const auto point = PointNamed(j.value("point").toString().toStdString());
    if (!point || !readNumber(j, "nominal", &p->nominal) || !readText(j, "reference", &p->reference) ||
        !readNumber(j, "applied", &p->applied) || !readOptional(j, "asFound", &p->asFound) ||
        !readText(j, "command", &p->command) || !readOptional(j, "asLeft", &p->asLeft) ||
        !j.value("returned").isArray())
        return false;
    p->point = *point;
    p->returned.clear();
    for (const QJsonValue &v : j.value("returned").toArray()) {
        if (!v.isDouble())
            return false;
        // JSON numbers are doubles; an int32 written by pointJson comes back exactly, while a
        // fraction is cut, 253.7 becoming 253.
        p->returned.push_back(static_cast<std::int32_t>(v.toDouble()));
    }
    return true;
}

// Searches the record's own copies, not the register, so later changes to the register do not
// alter how an existing record is judged.
const ReferenceStandard *referenceOf(const CalibrationRecord &record, const std::string &id)
{
    return FindReference(record.references, id);
}

} // namespace

void SetDetectedMeter(MeterIdentity &meter, bool panelMount, float version)
{
    // The meter's own names, as its firmware and data sheet give them.
    meter.model = "QX-2700";
    meter.variant = panelMount ? "Panel Mount" : "Standard";
    // Two decimals are fixed, so version 6.5 is recorded as "6.50". The typed tag and serial are
    // left as they were.
    meter.firmware = comms::FixedText(version, 2);
}

bool CalibrationRecord::adjusted() const
{
    // Derived from the points each time; the "adjusted" key in the JSON is written for readers and
    // ignored on loading.
    return std::any_of(points.begin(), points.end(), [](const TestPoint &p) { return !p.command.empty(); });
}

PointVerdict JudgePoint(const CalibrationRecord &record, const TestPoint &point)
{
    PointVerdict v;
    // The limit follows the applied value, not the nominal one, so a part that is a percentage of
    // reading scales with what was really fed in.
    v.limit = ToleranceLimit(record.tolerance, point.applied);
    // When the reference is not among the record's copies, the uncertainty stays at 0.
    if (const ReferenceStandard *r = referenceOf(record, point.reference))
        v.uncertainty = r->uncertainty;
    if (point.asFound) {
        // The sign is kept: 100.3 read with 100.0 applied is an error of +0.3, and 99.7 is -0.3.
        v.foundError = *point.asFound - point.applied;
        v.found = Judge(*v.foundError, v.limit, v.uncertainty, record.rule);
    }
    if (point.asLeft) {
        v.leftError = *point.asLeft - point.applied;
        v.left = Judge(*v.leftError, v.limit, v.uncertainty, record.rule);
    }
    // The as-left verdict replaces the as-found one even when it is better, so a point found
    // failing and left passing counts as a pass.
    v.verdict = v.left ? v.left : v.found;
    return v;
}

std::optional<Verdict> OverallVerdict(const CalibrationRecord &record)
{
    // Starts empty instead of at Pass, so a record without any readings has no verdict. The first
    // judged point sets it, later ones can only worsen it, and points without a reading are
    // skipped.
    std::optional<Verdict> overall;
    for (const TestPoint &p : record.points)
        if (const auto v = JudgePoint(record, p).verdict)
            overall = overall ? Worse(*overall, *v) : *v;
    return overall;
}

const char *VerdictKey(Verdict v)
{
    switch (v) {
    case Verdict::Pass: return "pass";
    case Verdict::Conditional: return "conditional";
    case Verdict::Fail: return "fail";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

const char *RuleKey(DecisionRule rule)
{
    return rule == DecisionRule::GuardBanded ? "guard-band" : "simple";
}

// Has to accept exactly the words RuleKey writes, or saved records would no longer load. Case
// counts, and anything else gives nothing.
std::optional<DecisionRule> RuleNamed(const std::string &key)
{
    if (key == "simple")
        return DecisionRule::SimpleAcceptance;
    if (key == "guard-band")
        return DecisionRule::GuardBanded;
    return std::nullopt;
}

std::string VerdictWords(Verdict v)
{
    switch (v) {
    case Verdict::Pass: return texts::Tr(texts::kVerdictPass);
    case Verdict::Conditional: return texts::Tr(texts::kVerdictConditional);
    case Verdict::Fail: return texts::Tr(texts::kVerdictFail);
    }
    return {};
}

std::string RuleWords(DecisionRule rule)
{
    return texts::Tr(rule == DecisionRule::GuardBanded ? texts::kRuleGuardBanded : texts::kRuleSimple);
}

std::optional<Refusal> CheckCertificateNumber(const std::string &number)
{
    // The empty test comes first because front() may not be called on an empty string. Refusing a
    // leading dot rules out "." and "..", and the character set below leaves out path separators,
    // so "QX-17_b" passes while "A/17" does not.
    const bool fits = !number.empty() && number.size() <= 40 && number.front() != '.' &&
                      std::all_of(number.begin(), number.end(), [](char c) {
                          return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                 c == '-' || c == '_' || c == '.';
                      });
    if (!fits)
        return Refusal{texts::kCertificateNumberForm, {number}};
    return std::nullopt;
}

std::optional<Refusal> CheckTolerance(const Tolerance &t)
{
    // Written as a negated >= so that NaN is refused too: every comparison with NaN is false, and
    // a plain `< 0` would let it through.
    if (!(t.percentOfSpan >= 0) || !(t.percentOfReading >= 0) || !(t.displayUnits >= 0))
        return Refusal{texts::kToleranceNegative, {}};
    // Infinity is above 0, so it needs the separate finite test; the same holds for the resolution
    // below.
    if (!(t.span > 0) || !std::isfinite(t.span))
        return Refusal{texts::kToleranceSpan, {}};
    if (!(t.resolution > 0) || !std::isfinite(t.resolution))
        return Refusal{texts::kToleranceResolution, {}};
    return std::nullopt;
}

std::optional<Refusal> UseReferences(CalibrationRecord &record, const std::vector<std::string> &ids,
                                     const std::vector<ReferenceStandard> &known, const QDate &today,
                                     std::vector<Refusal> *warnings)
{
    if (ids.empty())
        return Refusal{texts::kRecordNeedsReference, {}};
    // Results gather in local lists and reach the record only after the last ID has passed, so a
    // refusal halfway leaves both `record` and `warnings` as they were.
    std::vector<ReferenceStandard> used;
    std::vector<Refusal> soon;
    for (const std::string &id : ids) {
        const ReferenceStandard *r = FindReference(known, id);
        if (!r)
            return Refusal{texts::kRefUnknown, {id}};
        if (auto overdue = OverdueRefusal(*r, today))
            return overdue;
        if (auto warning = DueSoonWarning(*r, today))
            soon.push_back(*warning);
        // An ID given twice is stored once.
        if (!FindReference(used, id))
            used.push_back(*r);
    }
    // Replaces the earlier references outright; points already in the record are not checked
    // against the new list.
    record.references = used;
    // `warnings` may be null when the caller does not want them; otherwise its old contents are
    // replaced, not added to.
    if (warnings)
        *warnings = soon;
    return std::nullopt;
}

// The pointer leads into record.points, so adding a point can invalidate it; look it up again
// after SetPoint.
TestPoint *FindPoint(CalibrationRecord &record, CalPoint point)
{
    for (TestPoint &p : record.points)
        if (p.point == point)
            return &p;
    return nullptr;
}

std::optional<Refusal> SetPoint(CalibrationRecord &record, const TestPoint &values)
{
    if (!record.open())
        return Refusal{texts::kRecordFinished, {record.certificate}};
    if (!referenceOf(record, values.reference))
        return Refusal{texts::kRefNotInRecord, {values.reference}};
    // An absent reading stands in as 0, which is finite, so only values that were really given can
    // be refused.
    for (double v : {values.nominal, values.applied, values.asFound.value_or(0), values.asLeft.value_or(0)})
        if (!std::isfinite(v))
            return Refusal{texts::kReadingNotNumber, {std::to_string(v)}};
    // The whole point is overwritten, not merged. To add an as-left reading later, start from a
    // copy of the existing point, or its as-found reading, command and returned values are lost.
    if (TestPoint *p = FindPoint(record, values.point))
        *p = values;
    else
        record.points.push_back(values);
    return std::nullopt;
}

std::optional<double> ReadingFromText(const std::string &text, const QLocale &locale)
{
    const QString t = QString::fromStdString(text).trimmed();
    bool ok = false;
    // The user's locale goes first because the same text can mean two numbers: "1.234" is 1234 in
    // a German locale but 1.234 in the C locale. The C locale is tried only when the first reading
    // fails, and helps with text such as "25.3" there.
    double v = locale.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    // Qt also parses words such as "nan" and "inf" as numbers, so a successful parse alone is not
    // enough.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QJsonObject RecordJson(const CalibrationRecord &r)
{
    QJsonArray references, points;
    for (const ReferenceStandard &ref : r.references)
        references.append(ReferenceJson(ref));
    for (const TestPoint &p : r.points)
        points.append(pointJson(p));
    const QJsonObject meter{{"model", text(r.meter.model)},
                            {"variant", text(r.meter.variant)},
                            {"firmware", text(r.meter.firmware)},
                            {"tag", text(r.meter.tag)},
                            {"serial", text(r.meter.serial)}};
    const QJsonObject tolerance{{"percentOfSpan", r.tolerance.percentOfSpan},
                                {"percentOfReading", r.tolerance.percentOfReading},
                                {"displayUnits", r.tolerance.displayUnits},
                                {"span", r.tolerance.span},
                                {"resolution", r.tolerance.resolution}};
    // An open record writes "finished" as an empty string, which RecordFromJson turns back into an
    // invalid date. Qt::ISODate keeps whole seconds, so milliseconds are lost on saving.
    return QJsonObject{
        {"certificate", text(r.certificate)},
        {"started", r.started.toString(Qt::ISODate)},
        {"finished", r.finished.isValid() ? r.finished.toString(Qt::ISODate) : QString()},
        {"meter", meter},
        {"site", text(r.site)},
        {"location", text(r.location)},
        {"ambientTemperature", optionalNumber(r.ambientTemperature)},
        {"humidity", optionalNumber(r.humidity)},
        {"technician", text(r.technician)},
        {"approver", text(r.approver)},
        {"rule", RuleKey(r.rule)},
        {"tolerance", tolerance},
        {"units", text(r.units)},
        {"references", references},
        {"points", points},
        {"adjusted", r.adjusted()},
        {"remarks", text(r.remarks)},
    };
}

// Fills `r` as it goes, so after false it may hold a mix of old and new fields; load into a fresh
// record and use it only on true.
bool RecordFromJson(const QJsonObject &j, CalibrationRecord *r)
{
    // A missing "meter" or "tolerance" gives an empty object, whose first required field then
    // fails below.
    const QJsonObject meter = j.value("meter").toObject(), tolerance = j.value("tolerance").toObject();
    std::string rule, started, finished;
    // The chain stops at the first failure, so the order matters: each check runs after the fields
    // it examines are read. CheckCertificateNumber and CheckTolerance return a refusal when
    // something is wrong, hence no `!` before them.
    if (!readText(j, "certificate", &r->certificate) || CheckCertificateNumber(r->certificate) ||
        !readText(j, "started", &started) || !readText(j, "finished", &finished) ||
        !readText(meter, "model", &r->meter.model) || !readText(meter, "variant", &r->meter.variant) ||
        !readText(meter, "firmware", &r->meter.firmware) || !readText(meter, "tag", &r->meter.tag) ||
        !readText(meter, "serial", &r->meter.serial) || !readText(j, "site", &r->site) ||
        !readText(j, "location", &r->location) || !readOptional(j, "ambientTemperature", &r->ambientTemperature) ||
        !readOptional(j, "humidity", &r->humidity) || !readText(j, "technician", &r->technician) ||
        !readText(j, "approver", &r->approver) || !readText(j, "rule", &rule) || !RuleNamed(rule) ||
        !readNumber(tolerance, "percentOfSpan", &r->tolerance.percentOfSpan) ||
        !readNumber(tolerance, "percentOfReading", &r->tolerance.percentOfReading) ||
        !readNumber(tolerance, "displayUnits", &r->tolerance.displayUnits) ||
        !readNumber(tolerance, "span", &r->tolerance.span) ||
        !readNumber(tolerance, "resolution", &r->tolerance.resolution) || CheckTolerance(r->tolerance) ||
        !readText(j, "units", &r->units) || !readText(j, "remarks", &r->remarks) || !j.value("references").isArray() ||
        !j.value("points").isArray())
        return false;
    r->rule = *RuleNamed(rule);
    r->started = QDateTime::fromString(QString::fromStdString(started), Qt::ISODate);
    r->finished = finished.empty() ? QDateTime() : QDateTime::fromString(QString::fromStdString(finished), Qt::ISODate);
    // A finish date that is present but unreadable has to fail here; otherwise its invalid value
    // would make a finished record look open and editable.
    if (!r->started.isValid() || (!finished.empty() && !r->finished.isValid()))
        return false;
    // References load before the points, because each point is checked against them below.
    r->references.clear();
    for (const QJsonValue &v : j.value("references").toArray()) {
        ReferenceStandard ref;
        if (!v.isObject() || !ReferenceFromJson(v.toObject(), &ref))
            return false;
        r->references.push_back(ref);
    }
    r->points.clear();
    for (const QJsonValue &v : j.value("points").toArray()) {
        TestPoint p;
        // FindPoint sees the points accepted so far, so a second entry for the same point rejects
        // the whole record, keeping one entry for each point as SetPoint does.
        if (!v.isObject() || !pointFromJson(v.toObject(), &p) || !referenceOf(*r, p.reference) ||
            FindPoint(*r, p.point))
            return false;
        r->points.push_back(p);
    }
    return true;
}

QJsonObject VerdictsJson(const CalibrationRecord &record)
{
    QJsonArray points;
    for (const TestPoint &p : record.points) {
        const PointVerdict v = JudgePoint(record, p);
        QJsonObject o{{"point", PointName(p.point)},
                      {"applied", p.applied},
                      {"limit", v.limit},
                      {"uncertainty", v.uncertainty},
                      {"asFound", optionalNumber(p.asFound)},
                      {"asFoundError", optionalNumber(v.foundError)},
                      {"asLeft", optionalNumber(p.asLeft)},
                      {"asLeftError", optionalNumber(v.leftError)}};
        // Missing verdicts are written as null instead of being left out, so scripts find the same
        // keys for each point.
        o["asFoundVerdict"] = v.found ? QJsonValue(VerdictKey(*v.found)) : QJsonValue(QJsonValue::Null);
        o["asLeftVerdict"] = v.left ? QJsonValue(VerdictKey(*v.left)) : QJsonValue(QJsonValue::Null);
        o["verdict"] = v.verdict ? QJsonValue(VerdictKey(*v.verdict)) : QJsonValue(QJsonValue::Null);
        points.append(o);
    }
    const auto overall = OverallVerdict(record);
    return QJsonObject{{"certificate", text(record.certificate)},
                       {"rule", RuleKey(record.rule)},
                       {"adjusted", record.adjusted()},
                       {"finished", !record.open()},
                       {"points", points},
                       {"overall", overall ? QJsonValue(VerdictKey(*overall)) : QJsonValue(QJsonValue::Null)}};
}

} // namespace calibration
