// SPDX-License-Identifier: MIT
// A calibration as evidence: what the meter read before (as found), what
// was adjusted and what the meter returned, what it read after (as left),
// against which reference standards, with which tolerance and decision
// rule, by whom and when.  Kept as JSON in the user's data folder, one file
// a certificate number.
#pragma once

#include "CalPoints.h"
#include "ReferenceStandards.h"
#include "Refusal.h"
#include "Verdict.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLocale>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calibration {

struct MeterIdentity {
    std::string model;    // as detected: "QX-2700"
    std::string variant;  // as detected: "Panel Mount" or "Standard"
    std::string firmware; // as detected: "6.50"
    std::string tag;      // typed
    std::string serial;   // typed
};

// The identity detection gives: model, variant and firmware version.
void SetDetectedMeter(MeterIdentity &meter, bool panelMount, float version);

struct TestPoint {
    CalPoint point = CalPoint::TcLow;
    double nominal = 0;    // the input the point stands for
    std::string reference; // the ID of the reference standard used
    double applied = 0;    // the reference's value applied to the meter
    std::optional<double> asFound;
    std::string command;                // the calibrate command sent ("TCL"); empty: not adjusted
    std::vector<std::int32_t> returned; // what the meter answered (three values for the cold junction)
    std::optional<double> asLeft;
};

struct CalibrationRecord {
    std::string certificate;
    QDateTime started;
    QDateTime finished; // invalid while open
    MeterIdentity meter;
    std::string site;
    std::string location;
    std::optional<double> ambientTemperature; // °C, as typed
    std::optional<double> humidity;           // % RH, as typed
    std::string technician;
    std::string approver; // may stay empty
    DecisionRule rule = DecisionRule::SimpleAcceptance;
    Tolerance tolerance;
    std::string units;                         // of the points' values
    std::vector<ReferenceStandard> references; // copies, as they were when the record started
    std::vector<TestPoint> points;
    std::string remarks;

    bool open() const { return !finished.isValid(); }
    // Whether any point was adjusted; a record without is as found only.
    bool adjusted() const;
};

// What a point came to: its limit, the errors (reading - applied) and the
// verdicts of both readings; `verdict` is the as-left one where the point
// was adjusted and read after, else the as-found one.
struct PointVerdict {
    double limit = 0;
    double uncertainty = 0; // U of the point's reference
    std::optional<double> foundError, leftError;
    std::optional<Verdict> found, left, verdict;
};

PointVerdict JudgePoint(const CalibrationRecord &record, const TestPoint &point);
// The worst verdict of the points that have one; nothing when none has.
std::optional<Verdict> OverallVerdict(const CalibrationRecord &record);

const char *VerdictKey(Verdict v); // "pass", "conditional", "fail"
const char *RuleKey(DecisionRule rule);
std::optional<DecisionRule> RuleNamed(const std::string &key);
// The verdict and the rule as people read them, in the user's language.
std::string VerdictWords(Verdict v);
std::string RuleWords(DecisionRule rule);

// Why a certificate number cannot name a record (it names its file:
// letters, digits, "-", "_" and "." only, up to 40), or nothing.
std::optional<Refusal> CheckCertificateNumber(const std::string &number);
// Why a tolerance is refused (a part negative, a span not above 0, a
// display unit not above 0), or nothing.
std::optional<Refusal> CheckTolerance(const Tolerance &t);

// Starts a record: each reference ID must be in the register and in date
// on `today` (a refusal naming an overdue one and its due date); those due
// within 30 days add a warning.  On success `record` holds copies of them.
std::optional<Refusal> UseReferences(CalibrationRecord &record, const std::vector<std::string> &ids,
                                     const std::vector<ReferenceStandard> &known, const QDate &today,
                                     std::vector<Refusal> *warnings);

// A point's values set; its reference must be one of the record's, and
// the record open.  A point already in the record is replaced, a new one
// added.
std::optional<Refusal> SetPoint(CalibrationRecord &record, const TestPoint &values);
TestPoint *FindPoint(CalibrationRecord &record, CalPoint point);

// A typed reading: a number in `locale` (or in the C locale); nothing else.
std::optional<double> ReadingFromText(const std::string &text, const QLocale &locale);

QJsonObject RecordJson(const CalibrationRecord &record);
// False when a field is missing or of the wrong kind.
bool RecordFromJson(const QJsonObject &j, CalibrationRecord *record);
// The verdicts as JSON, for scripts: each point and the overall one.
QJsonObject VerdictsJson(const CalibrationRecord &record);

} // namespace calibration
