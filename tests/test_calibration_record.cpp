// SPDX-License-Identifier: MIT
// Calibration records in the core: the verdicts as a table, the reference
// register's checks, and record files refused when damaged, foreign or
// already taken.
#include "calibration/CalibrationRecord.h"
#include "calibration/RecordFile.h"
#include "calibration/ReferenceStandards.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace calibration;

// The verdict table has columns of both types, and QtTest passes its cells through the metatype
// system.
Q_DECLARE_METATYPE(calibration::DecisionRule)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A fixed day, because the tests spell out dates and numbers derived from it, such as 2025-07-02
// for 30 days ahead and QS-20250602-1.
const QDate kToday(2025, 6, 2);

// The calibration date follows from the due date, one year earlier. With the default due date of
// 2026-06-02 it is kToday itself, which the date check below relies on.
ReferenceStandard reference(const std::string &id, double u, QDate due = kToday.addYears(1))
{
    ReferenceStandard r;
    r.id = id;
    r.description = "process calibrator";
    r.model = "PC-9";
    r.serial = "8841";
    r.certificate = "DKD-1147";
    r.calibrated = due.addYears(-1);
    r.due = due;
    r.uncertainty = u;
    r.coverage = 2;
    r.units = "mV";
    return r;
}

// A record whose points have the limit 1.0 at 100: 0.1 % of a span of
// 1000, nothing of the reading, no display units.
CalibrationRecord record(DecisionRule rule, double u)
{
    CalibrationRecord r;
    r.certificate = "QS-T-1";
    r.started = QDateTime(kToday, QTime(9, 0));
    r.rule = rule;
    // With b and c at 0 the limit stays 1.0 whatever the reading, so a test may leave a point's
    // nominal value unset.
    r.tolerance = {0.1, 0, 0, 1000, 0.1};
    // The points in these tests must name CAL-1, and the u given here is the uncertainty their
    // verdicts are expected to report.
    r.references = {reference("CAL-1", u)};
    return r;
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// The temporary directory lives as long as the test object, so files written by one test remain
// for the later ones. QtTest runs the slots in the order declared, and registerFile() expects that
// no test before it has written a register.
class CalibrationRecordTest : public QObject {
    Q_OBJECT
    QTemporaryDir data_;

private slots:
    void initTestCase()
    {
        QVERIFY(data_.isValid());
        // This has to come before the first call that works out a record or register path, or the
        // tests would read and write the user's own data.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    }

    // The reading counts by its magnitude: 0.5 + 0.5 + 0.2 gives 1.2, while a signed -500 would
    // give 0.2.
    void limitAddsItsThreeParts()
    {
        // 0.05 % of 1000 + 0.1 % of 500 + 2 units of 0.1
        QCOMPARE(ToleranceLimit({0.05, 0.1, 2, 1000, 0.1}, -500), 1.2);
    }

    // The error is the reading less the applied 100, and the limit is 1.0. Simple acceptance
    // compares the two directly. Guard-banding with U = 0.3 passes up to 0.7, fails beyond 1.3 and
    // is conditional in between.
    void verdicts_data()
    {
        QTest::addColumn<DecisionRule>("rule");
        QTest::addColumn<double>("u");
        QTest::addColumn<std::optional<double>>("asFound");
        QTest::addColumn<std::optional<double>>("asLeft");
        QTest::addColumn<QString>("expected"); // the point's verdict
        using O = std::optional<double>;
        const auto simple = DecisionRule::SimpleAcceptance, guarded = DecisionRule::GuardBanded;
        QTest::newRow("pass") << simple << 0.2 << O(100.5) << O() << "pass";
        QTest::newRow("fail") << simple << 0.2 << O(101.2) << O() << "fail";
        QTest::newRow("on the limit above") << simple << 0.2 << O(101.0) << O() << "pass";
        QTest::newRow("on the limit below") << simple << 0.2 << O(99.0) << O() << "pass";
        QTest::newRow("just beyond") << simple << 0.2 << O(101.01) << O() << "fail";
        // In doubles 100.7 - 100 comes out slightly above 0.7, so this row passes only if the
        // comparison allows for rounding.
        QTest::newRow("guarded pass on its limit") << guarded << 0.3 << O(100.7) << O() << "pass";
        QTest::newRow("guarded conditional") << guarded << 0.3 << O(100.9) << O() << "conditional";
        QTest::newRow("guarded conditional below") << guarded << 0.3 << O(99.2) << O() << "conditional";
        QTest::newRow("guarded conditional at limit + U") << guarded << 0.3 << O(101.3) << O() << "conditional";
        QTest::newRow("guarded fail") << guarded << 0.3 << O(101.4) << O() << "fail";
        QTest::newRow("simple passes what guarded would not") << simple << 0.3 << O(100.9) << O() << "pass";
        QTest::newRow("as found only") << simple << 0.2 << O(101.2) << O() << "fail";
        // The as-left error of 0.1 replaces the as-found error of 1.2, which alone would fail.
        QTest::newRow("as left decides") << simple << 0.2 << O(101.2) << O(100.1) << "pass";
        // The as-left reading decides even when it is the worse one: 0.1 as found would pass, but
        // 0.8 lies between 0.7 and 1.3 and gives a conditional verdict.
        QTest::newRow("as left fails") << guarded << 0.3 << O(100.1) << O(100.8) << "conditional";
        // Without a reading there is no verdict at all, which the table writes as an empty string.
        QTest::newRow("no reading") << simple << 0.2 << O() << O() << "";
    }
    // Each row becomes a record with a single point, entered through SetPoint(), judged alone and
    // as a whole, then judged again after a round trip through JSON.
    void verdicts()
    {
        QFETCH(DecisionRule, rule);
        QFETCH(double, u);
        QFETCH(std::optional<double>, asFound);
        QFETCH(std::optional<double>, asLeft);
        QFETCH(QString, expected);
        CalibrationRecord r = record(rule, u);
        TestPoint p;
        p.point = CalPoint::VoltageHigh;
        p.nominal = 100;
        p.reference = "CAL-1";
        p.applied = 100;
        p.asFound = asFound;
        p.asLeft = asLeft;
        // Rows with an as-left reading also carry a calibrate press and its returned count;
        // adjusted() must be true for these rows and false for the others.
        if (asLeft) {
            p.command = "CVH";
            p.returned = {30990};
        }
        // SetPoint() returns a refusal or nothing, so an empty result means that the point was
        // taken and points[0] exists.
        QVERIFY(!SetPoint(r, p));
        const PointVerdict v = JudgePoint(r, r.points[0]);
        QCOMPARE(v.limit, 1.0);
        QCOMPARE(v.uncertainty, u);
        QCOMPARE(QString(v.verdict ? VerdictKey(*v.verdict) : ""), expected);
        QCOMPARE(r.adjusted(), bool(asLeft));
        // One point: the record's verdict is the point's.
        const auto overall = OverallVerdict(r);
        QCOMPARE(QString(overall ? VerdictKey(*overall) : ""), expected);
        // The verdicts survive the record's file.
        CalibrationRecord back;
        QVERIFY(RecordFromJson(RecordJson(r), &back));
        QCOMPARE(VerdictsJson(back), VerdictsJson(r));
    }

    void overallIsTheWorstPoint()
    {
        CalibrationRecord r = record(DecisionRule::GuardBanded, 0.3);
        // The errors are 0.1 and 0.9 against a guarded limit of 0.7, so one point passes and the
        // other is conditional. The whole record must take the conditional verdict.
        for (auto [point, reading] : {std::pair{CalPoint::VoltageLow, 100.1}, {CalPoint::VoltageHigh, 100.9}}) {
            TestPoint p;
            p.point = point;
            p.reference = "CAL-1";
            p.applied = 100;
            p.asFound = reading;
            QVERIFY(!SetPoint(r, p));
        }
        QCOMPARE(QString(VerdictKey(*OverallVerdict(r))), "conditional");
    }

    void referencesInDateOnly()
    {
        // The due dates sit on both sides of each boundary: yesterday and today for overdue, 30
        // and 31 days for the warning.
        const std::vector<ReferenceStandard> known = {
            reference("OLD", 0.1, kToday.addDays(-1)), reference("SOON", 0.1, kToday.addDays(30)),
            reference("LATER", 0.1, kToday.addDays(31)), reference("TODAY", 0.1, kToday)};
        CalibrationRecord r;
        std::vector<Refusal> warnings;
        // LATER is valid and comes first, yet the refusal of OLD must leave the record with no
        // references: the list is taken whole or not at all.
        const auto overdue = UseReferences(r, {"LATER", "OLD"}, known, kToday, &warnings);
        QVERIFY(overdue);
        QCOMPARE(q(overdue->english()),
                 "reference standard OLD was due for calibration on 2025-06-01 and cannot be used "
                 "for a record");
        QVERIFY(r.references.empty());
        QCOMPARE(q(UseReferences(r, {"NONE"}, known, kToday, &warnings)->english()),
                 "no reference standard NONE in the register");
        // A reference is still usable on the day it falls due, so TODAY is accepted, but with a
        // warning.
        QVERIFY(!UseReferences(r, {"SOON", "LATER", "TODAY"}, known, kToday, &warnings));
        QCOMPARE(r.references.size(), size_t(3));
        // SOON and TODAY are warned about in the order asked for; LATER, at 31 days, is not.
        QCOMPARE(warnings.size(), size_t(2));
        QCOMPARE(q(warnings[0].english()), "reference standard SOON is due for calibration on 2025-07-02 (in 30 days)");
        QCOMPARE(q(warnings[1].args[0]), "TODAY");
    }

    // Each row changes one field of an otherwise acceptable reference, written as name=value, and
    // an empty refusal means that it is accepted.
    void newReferencesChecked_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("taken") << "id=CAL-1"
                               << "the register already holds a reference CAL-1";
        QTest::newRow("no id") << "id="
                               << "a reference standard needs an ID";
        QTest::newRow("negative U") << "u=-0.1"
                                    << "the expanded uncertainty U must be a number of 0 or more";
        QTest::newRow("k zero") << "k=0"
                                << "the coverage factor k must be above 0";
        // The calibration date stays at 2025-06-02, since the loop that applies the change touches
        // only the due date.
        QTest::newRow("due first") << "due=2020-01-01"
                                   << "the due date 2020-01-01 lies before the calibration date "
                                      "2025-06-02";
        QTest::newRow("fine") << "id=CAL-2"
                              << "";
    }
    void newReferencesChecked()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        ReferenceStandard r = reference("CAL-9", 0.1, kToday.addYears(1));
        // Everything after the first equals sign is the value, so "id=" yields an empty ID.
        const QString value = change.section('=', 1);
        if (change.startsWith("id="))
            r.id = value.toStdString();
        else if (change.startsWith("u="))
            r.uncertainty = value.toDouble();
        else if (change.startsWith("k="))
            r.coverage = value.toDouble();
        else if (change.startsWith("due="))
            r.due = QDate::fromString(value, Qt::ISODate);
        const auto why = CheckNewReference(r, {reference("CAL-1", 0.1)});
        QCOMPARE(QString::fromStdString(why ? why->english() : ""), refusal);
    }

    void badInputRefused()
    {
        QCOMPARE(q(CheckTolerance({-0.1, 0, 0, 100, 0.1})->english()),
                 "a tolerance cannot be negative: give a, b and c as 0 or more");
        // Zero in all three parts is allowed; only negative parts are refused.
        QVERIFY(!CheckTolerance({0, 0, 0, 100, 0.1}));
        QVERIFY(CheckCertificateNumber("../x"));
        QVERIFY(CheckCertificateNumber(""));
        QVERIFY(!CheckCertificateNumber("QS-20250602-1"));
        // Under a German locale both the decimal comma and the decimal point must read as 12.5,
        // not as 125.
        QCOMPARE(ReadingFromText("12,5", QLocale(QLocale::German)), 12.5);
        QCOMPARE(ReadingFromText("12.5", QLocale(QLocale::German)), 12.5);
        // The whole text has to be a number; a trailing unit is not cut off.
        QVERIFY(!ReadingFromText("12.5 mV", QLocale::c()));
        QVERIFY(!ReadingFromText("", QLocale::c()));
        // Number parsers commonly accept "nan", but no comparison with a limit would mean anything
        // for it.
        QVERIFY(!ReadingFromText("nan", QLocale::c()));
        CalibrationRecord r = record(DecisionRule::SimpleAcceptance, 0.1);
        TestPoint p;
        p.reference = "OTHER";
        QCOMPARE(q(SetPoint(r, p)->english()), "reference standard OTHER is not one of this record's references");
        // A finish time closes the record. The reference is now a valid one, so the second refusal
        // can only come from that.
        r.finished = r.started;
        p.reference = "CAL-1";
        QVERIFY(SetPoint(r, p));
        QVERIFY(r.points.empty());
    }

    void recordFiles()
    {
        CalibrationRecord r = record(DecisionRule::GuardBanded, 0.2);
        // The number is the date plus a counter that moves on once a record file with that number
        // exists, hence -1 here and -2 after the file is created.
        r.certificate = NextCertificateNumber(kToday);
        QCOMPARE(q(r.certificate), "QS-20250602-1");
        std::string path;
        Refusal why;
        QVERIFY(CreateRecordFile(r, &path, &why));
        QCOMPARE(q(NextCertificateNumber(kToday)), "QS-20250602-2");
        // The number is taken: the second record is refused, the first kept.
        CalibrationRecord second = r;
        second.technician = "someone else";
        // The refused call gets the same path variable, which must still lead to the first record
        // because it is read back just below. The changed technician would show up if the file had
        // been overwritten.
        QVERIFY(!CreateRecordFile(second, &path, &why));
        QCOMPARE(q(why.english()), "a record with certificate number QS-20250602-1 already exists");
        CalibrationRecord read;
        QVERIFY(ReadRecordFile(path, &read, &why));
        QCOMPARE(RecordJson(read), RecordJson(r));

        QFile f(QString::fromStdString(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        // Each replacement works on a copy of the good bytes and depends on the exact spelling in
        // the file, including the space in "span": 1000. If the writer's format changes, the text
        // is not found, the file stays valid and the test fails.
        for (const QByteArray &bad :
             {good.left(good.size() / 2), QByteArray("{\"format\":\"something else\"}"),
              QByteArray(good).replace("quillspan-calibration-record", "another-record"),
              QByteArray(good).replace("\"guard-band\"", "\"lenient\""),
              QByteArray(good).replace("\"span\": 1000", "\"span\": -1"), QByteArray("\x00\x01")}) {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bad);
            f.close();
            // The target starts as a full record, so a reader that filled it in before finding the
            // damage would be caught by the comparison below.
            CalibrationRecord untouched = r;
            QVERIFY2(!ReadRecordFile(path, &untouched, &why), bad.constData());
            QCOMPARE(q(why.english()), q(path) + " is damaged or not a Quillspan file; nothing was changed");
            QCOMPARE(RecordJson(untouched), RecordJson(r));
        }
    }

    void registerFile()
    {
        const std::string path = ReferencesPath();
        std::vector<ReferenceStandard> list;
        Refusal why;
        // A register that does not exist yet reads as an empty list, not as an error.
        QVERIFY(ReadReferences(path, &list, &why)); // none yet
        QVERIFY(list.empty());
        list = {reference("CAL-1", 0.1), reference("CAL-2", 0.05)};
        QVERIFY(WriteReferences(path, list, &why));
        std::vector<ReferenceStandard> read;
        QVERIFY(ReadReferences(path, &read, &why));
        QCOMPARE(read.size(), size_t(2));
        QCOMPARE(ReferenceJson(read[1]), ReferenceJson(list[1]));
        QFile f(QString::fromStdString(path));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // This is well-formed JSON, but its entries are numbers and not reference objects, so
        // parsing alone does not make a register.
        f.write("[1, 2, 3]");
        f.close();
        QVERIFY(!ReadReferences(path, &read, &why));
        // The two entries read earlier must survive the failed read.
        QCOMPARE(read.size(), size_t(2));
    }
};

// Nothing here uses widgets, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(CalibrationRecordTest)
#include "test_calibration_record.moc"
