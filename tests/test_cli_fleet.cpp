// SPDX-License-Identifier: MIT
// quillspan-cli fleet on simulated meters: a manifest checked before any
// meter is touched, each meter written its template with its own fields,
// audited for exactly the fields that drifted, backed up and restored; and
// history verify on histories intact and tampered with.
#include "support/CliProcess.h"
#include "support/RequiredTool.h"

#include "editor/SettingsArray.h"
#include "files/ChangeHistory.h"
#include "files/SettingsFileIO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testing::CliResult;
using testing::deviceOf;
using testing::runCli;
using testing::startSimMeter;
using Meter = std::unique_ptr<sim::MeterSimulator>;

namespace {

// The template: a voltage meter's settings, far from the factory's.
editor::SettingsArray voltageTemplate()
{
    // Only what differs from the defaults is set. The tests below rely on these numbers: 12.345 is
    // 12345 in a meter's state, which counts alarms in thousandths, and 1.5 volts is 150 there, in
    // hundredths.
    editor::DeviceSettings s;
    s.inputClass = 1;
    s.unitsCode = 35;
    s.decimalPoint = 2;
    s.alarmHigh = 12.345f;
    s.alarmLowOn = 1;
    s.voltRangeLow = 1.5f;
    s.voltRangeHigh = 10;
    s.scaleHigh = 2.5f;
    s.deadband = 0.75f;
    return editor::SettingsToArray(s);
}

// Replaces whatever the file held, so tests may reuse a name. Returns the path for use in a
// command line, or a null string if the file can't be opened or is written short.
QString writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return {};
    return path;
}

// An unreadable file and an empty one both give an empty array, so a comparison with expected text
// fails either way.
QByteArray readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first object with this tag, so a check doesn't depend on the order of the reports. With no
// match the object is empty and its outcome reads as an empty string.
QJsonObject byTag(const QList<QJsonObject> &objects, const QString &tag)
{
    for (const QJsonObject &o : objects)
        if (o["tag"].toString() == tag)
            return o;
    return {};
}

// quillspan-cli under a locale: "C" or "de_DE.UTF-8".
CliResult runCliIn(const char *locale, const QStringList &args)
{
    // qgetenv gives a null array for a variable that is unset and an empty one for a variable set
    // to nothing; the restore below depends on that difference.
    const QByteArray lcAll = qgetenv("LC_ALL"), lang = qgetenv("LANG"), language = qgetenv("LANGUAGE");
    qputenv("LC_ALL", locale);
    qputenv("LANG", locale);
    qunsetenv("LANGUAGE"); // would name the language before the locale does
    // The variables are changed in this test process itself, so nothing may return between here
    // and the restore, or later tests would run in the wrong language.
    const CliResult r = runCli(args);
    // A null value means the variable did not exist before, so it is removed again rather than
    // left behind as an empty one.
    for (const auto &[name, value] : {std::pair{"LC_ALL", lcAll}, {"LANG", lang}, {"LANGUAGE", language}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    return r;
}

// Keeps the order of the report, so comparing with a list checks the order of the fields as well
// as which ones drifted. An object without differences gives an empty list.
QStringList fieldsOf(const QJsonObject &o)
{
    QStringList fields;
    for (const QJsonValue &d : o["differences"].toArray())
        fields.append(d["field"].toString());
    return fields;
}

} // namespace

// Qt Test runs initTestCase first, then the other slots, each once per row of its _data function
// if it has one. All of them share dir_, the template written there and the history; the meters
// are started anew in each run of a test that needs them.
class CliFleetTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Where the tool is expected to keep its records once XDG_DATA_HOME points into dir_. Any test
    // that applies a manifest adds to it, so a test that counts records has to remove it first.
    QString history_;

    // Writes the manifest into dir_, beside the settings files its rows name without a folder.
    // Returns the path, or a null string if the write failed.
    QString manifest(const QString &name, const QString &text) { return writeText(dir_.filePath(name), text.toUtf8()); }

private slots:
    void initTestCase()
    {
        // Nearly every manifest below names this file, so it has to exist before the first test
        // runs.
        QVERIFY(files::WriteSettingsFile(dir_.filePath("voltage.qsf").toStdString(), voltageTemplate()));
        // The records of the writes below go to a history of this test's own.
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        // Has to agree with the folder and file name the tool picks under XDG_DATA_HOME, as
        // applyThenAudit counts the records found here.
        history_ = dir_.filePath("data/Quillspan/history.jsonl");
    }

    // Each fault is refused with its row and column, and no meter (even one
    // on a good row before the bad one) hears a thing.
    void badManifestTouchesNoMeter_data()
    {
        // In both columns %1 and %2 stand for the ports of the two simulated meters, which are
        // known only once these have started.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("refusal");
        // A good row for the first meter, then the start of a row for the second, to which each
        // case adds its own ending. The header counts as row 1, so the fault lands on row 3, after
        // a row that could have been written.
        const QByteArray two = "%1,TT-1,voltage.qsf\n%2,";
        QTest::newRow("unknown column") << QByteArray("port,tag,file,alarmHi\n%1,TT-1,voltage.qsf,5\n")
                                        << "row 1, column alarmHi: not a column a manifest has (port, tag, file, "
                                           "inputClass, unitsCode,";
        // A fault of the header as a whole is reported on row 1 under the name of the column that
        // is absent.
        QTest::newRow("no port column") << QByteArray("tag,file\nTT-1,voltage.qsf\n") << "row 1, column port: missing";
        QTest::newRow("duplicate tag") << "port,tag,file\n" + two + "TT-1,voltage.qsf\n"
                                       << "row 3, column tag: TT-1 is on row 2 too";
        // The tags differ here, so only the repeated port can be the reason for the refusal.
        QTest::newRow("duplicate port") << QByteArray("port,tag,file\n%1,TT-1,voltage.qsf\n%1,TT-2,voltage.qsf\n")
                                        << "row 3, column port: %1 is the meter of row 2 too";
        QTest::newRow("units code out of range") << "port,tag,file,unitsCode\n" + two + "TT-2,voltage.qsf,300\n"
                                                 << "row 3, column unitsCode: \"300\" is outside 0 to 255";
        // The quotes keep the comma inside one cell; without them the row would have a cell too
        // many and test something else.
        QTest::newRow("decimal comma") << QByteArray("port,tag,file,alarmHigh\n%1,TT-1,voltage.qsf,\"12,5\"\n")
                                       << "row 2, column alarmHigh: \"12,5\" is not a number";
        QTest::newRow("switch") << QByteArray("port,tag,file,alarmLowOn\n%1,TT-1,voltage.qsf,maybe\n")
                                << "row 2, column alarmLowOn: \"maybe\" is not on or off";
        QTest::newRow("fraction") << QByteArray("port,tag,file,decimalPoint\n%1,TT-1,voltage.qsf,1.5\n")
                                  << "row 2, column decimalPoint: \"1.5\" is not a whole number";
        // The expected text stops after the file name, since the reason that follows is left open
        // here.
        QTest::newRow("missing template") << "port,tag,file\n" + two + "TT-2,missing.qsf\n"
                                          << "row 3, column file: missing.qsf: ";
        // Without a template the row must carry every setting itself. It gives three, so the other
        // ten are listed; with inputClass 1 these include the voltage range and the scaling but no
        // current range.
        QTest::newRow("no template, fields short")
            << QByteArray("port,tag,inputClass,unitsCode,decimalPoint\n%1,TT-1,1,35,2\n")
            << "row 2, column file: no template, and the row lacks alarmHigh, alarmLow, alarmLowOn, alarmHighOn, "
               "voltRangeLow, voltRangeHigh, deadband, scaleLow, scaleHigh, talkInterval";
        QTest::newRow("quote left open") << QByteArray("port,tag\n%1,\"TT-1\n%2,TT-2\n")
                                         << "line 2: a quote is never closed";
        // The byte 0xFF can't occur in UTF-8 at all, so the file is refused as a whole, with no
        // row or column to name.
        QTest::newRow("not UTF-8") << QByteArray("port,tag\n%1,TT-\xff\n") << "not UTF-8 text";
    }
    void badManifestTouchesNoMeter()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, refusal);
        // Fresh meters for every row of the table, so that what they have received can only come
        // from this manifest.
        Meter a = startSimMeter(), b = startSimMeter();
        QVERIFY(a && b);
        const QString path =
            manifest("bad.csv", QString::fromUtf8(csv).replace("%1", deviceOf(a)).replace("%2", deviceOf(b)));
        // fromUtf8 has turned the bad byte into a replacement character, which is valid text when
        // written out again. The file is therefore written a second time from the raw bytes, with
        // the port put in there too.
        if (csv.contains('\xff'))
            writeText(path, QByteArray(csv).replace("%1", deviceOf(a).toUtf8()));
        // Both actions must check the whole manifest first. An audit only reads, but it may not
        // send a question to a meter either.
        for (const char *action : {"apply", "audit"}) {
            const CliResult r = runCli({"fleet", action, path});
            QCOMPARE(r.status, 2);
            // The refusal is copied before its %1 is filled in, as replace changes the string it
            // is called on. The duplicate port case needs this, because its message contains the
            // port.
            QVERIFY2(r.err.contains(path + ": " + QString(refusal).replace("%1", deviceOf(a))), qPrintable(r.err));
        }
        // Not even a query may have arrived, on the meter of the good row or on the other.
        QVERIFY(a->received().empty() && b->received().empty());
    }

    // --dry-run: what each meter would be set to, in words as the write's
    // question says it (the commands on the wire in JSON only), and not a
    // byte sent.
    void dryRunSendsNothing()
    {
        Meter a = startSimMeter();
        QVERIFY(a);
        // The row's 99.5 must win over the template's 12.345, and its 3 seconds over the
        // template's talk interval; all else comes from voltage.qsf.
        const QString path =
            manifest("dry.csv", "port,tag,file,alarmHigh,talkInterval\n" + deviceOf(a) + ",TT-9,voltage.qsf,99.5,3\n");
        const CliResult r = runCli({"fleet", "apply", "--dry-run", path});
        QCOMPARE(r.status, 0);
        // Since nothing is sent, the tool can't have asked which kind of meter is on the port. It
        // therefore shows the deadband in brackets and explains them, instead of leaving it out or
        // promising to set it.
        QVERIFY2(r.out.contains("TT-9 (" + deviceOf(a) +
                                "):\n  would write (from voltage.qsf and the manifest's fields):\n"
                                "    input class: DC Voltage\n    units code: psi\n    decimal point: x.xx\n"
                                "    alarm high: 99.500\n    alarm low: 0.000\n    alarm low enabled: on\n"
                                "    alarm high enabled: off\n    voltage range low: 1.50\n"
                                "    voltage range high: 10.00\n    [deadband: 0.75]\n    scaling low: 0.000\n"
                                "    scaling high: 2.500\n    talk interval: 3 seconds\n"
                                "  [ ]: a panel-mount meter only\n  nothing sent: dry run\n"),
                 qPrintable(r.out));
        // EU35 is the command that sets units code 35; people reading the text see psi instead.
        QVERIFY2(!r.out.contains("EU35"), qPrintable(r.out));
        const CliResult json = runCli({"--json", "fleet", "apply", "--dry-run", path});
        QCOMPARE(json.status, 0);
        // The commands in the order they would be sent, each value formatted for the wire. The
        // talk interval goes out in half seconds, so 3 seconds become TIS6.
        QVERIFY2(json.out.contains("\"commands\":[\"IP1\",\"EU35\",\"DPV2\",\"AVH99.500\",\"AVL0.000\",\"LAVE\","
                                   "\"HAVD\",\"R1L1.500\",\"R1H10.000\",\"RVL0.000\",\"RVH2.500\",\"TIS6\"]"),
                 qPrintable(json.out));
        // The JSON counterpart of the brackets: the deadband command is kept out of the main list
        // because only a panel-mount meter takes it.
        QVERIFY2(json.out.contains("\"panelMountOnly\":[\"AOD0.75\"]"), qPrintable(json.out));
        QVERIFY(a->received().empty());
    }

    // Apply gives each meter the template with its row's fields, as write
    // does (history records and all); an audit then finds nothing.  Meters
    // changed afterwards show in the audit with exactly the fields changed,
    // in every form it comes in.
    void applyThenAudit()
    {
        // The argument 420 gives a standard meter and the default a panel-mount one, as the models
        // in backupThenRestore show. The fleet is mixed on purpose.
        Meter a = startSimMeter(), b = startSimMeter(420), c = startSimMeter();
        QVERIFY(a && b && c);
        // An empty cell leaves the template's value. TT-101 takes the template as it is, TT-102
        // its own alarm and units, and the third row a talk interval of 5 seconds. The comma in
        // the third tag tests quoting, both when it is read here and when it is written to the CSV
        // below.
        const QString rows = deviceOf(a) + ",TT-101,voltage.qsf,,,\n" + deviceOf(b) +
                             ",TT-102,voltage.qsf,200.5,42,\n" + deviceOf(c) + ",\"Line 3, TT-103\",voltage.qsf,,,5\n";
        const QString path = manifest("plant.csv", "port,tag,file,alarmHigh,unitsCode,talkInterval\n" + rows);
        // Earlier tests may have left records here, and the count of exactly three below needs an
        // empty start.
        QFile::remove(history_);

        const CliResult applied = runCli({"--json", "fleet", "apply", path});
        QCOMPARE(applied.status, 0);
        const auto reports = applied.json();
        QCOMPARE(reports.size(), 3);
        QCOMPARE(byTag(reports, "TT-102")["status"].toInt(), 0);
        // The report gives the talk interval in seconds, as the manifest does, whereas the meter's
        // state checked below holds 10 half seconds.
        QCOMPARE(byTag(reports, "Line 3, TT-103")["settings"].toObject()["talkInterval"].toInt(), 5);
        QCOMPARE(a->state().alarmHigh, 12345);
        QCOMPARE(a->state().unitsCode, 35);
        // The row's 200.5 in thousandths; the template's 12.345 must not have got through.
        QCOMPARE(b->state().alarmHigh, 200500);
        QCOMPARE(b->state().unitsCode, 42);
        // A field that the row doesn't mention still comes from the template: 1.5 volts in
        // hundredths.
        QCOMPARE(b->state().voltRangeLow, 150);
        QCOMPARE(c->state().talkInterval, 10); // half seconds
        QCOMPARE(c->state().alarmHigh, 12345);
        // Three writes, the talk intervals with them, chained.
        QCOMPARE(files::LastChangeRecords(10, history_.toStdString()).size(), size_t(3));
        // The three records must also link up, each with the one before it, though they come from
        // writes to different meters.
        QCOMPARE(runCli({"history", "verify", history_}).status, 0);

        // Read back at once, values that went through text, the wire and the meter's integers must
        // still count as equal to the template's floats, 12.345 among them.
        const CliResult clean = runCli({"fleet", "audit", path});
        QCOMPARE(clean.status, 0);
        QVERIFY2(clean.out.endsWith("3 meters: 3 as the manifest says, 0 drifted (0 fields), 0 not read\n"),
                 qPrintable(clean.out));

        // setState replaces everything, so the change starts from a copy of the present state.
        // Otherwise fields not meant to drift would show up in the audit too.
        sim::MeterState drifted = a->state();
        drifted.alarmHigh = 150000;
        drifted.lowAlarmOn = 0;
        a->setState(drifted);
        sim::MeterState slower = c->state();
        // Four half seconds are 2 seconds, against the 5 that this meter's row asks for.
        slower.talkInterval = 4;
        c->setState(slower);
        // A fourth row on a port that doesn't exist, in a manifest of its own, so that the first
        // one can be used again below for an audit with drift alone.
        const QString withAbsent = manifest("absent.csv", "port,tag,file,alarmHigh,unitsCode,talkInterval\n" + rows +
                                                              "/dev/quillspan-absent,TT-104,voltage.qsf,,,\n");
        const QString csv = dir_.filePath("audit.csv"), pdf = dir_.filePath("audit.pdf");
        const CliResult audit = runCli({"--json", "fleet", "audit", "--csv", csv, "--pdf", pdf, withAbsent});
        QCOMPARE(audit.status, 4); // the meter not read weighs most
        const auto found = audit.json();
        QCOMPARE(found.size(), 4);
        const QJsonObject ta = byTag(found, "TT-101");
        // Each report has its own status, 1 for this meter's drift, while the command as a whole
        // ends with 4.
        QCOMPARE(ta["status"].toInt(), 1);
        QCOMPARE(ta["outcome"].toString(), QString("drifted"));
        QCOMPARE(fieldsOf(ta), (QStringList{"alarmHigh", "alarmLowOn"}));
        // In a difference, meter is what was read and file is what was expected. Expected values
        // appear under file even where the manifest's row supplied them.
        QCOMPARE(ta["differences"][0]["meter"].toDouble(), 150.0);
        QCOMPARE(ta["differences"][0]["file"].toDouble(), 12.345);
        QCOMPARE(ta["differences"][1]["meter"].toBool(), false);
        QCOMPARE(byTag(found, "TT-102")["outcome"].toString(), QString("as the manifest says"));
        // TT-102 differs from the template in two fields, but by its own row, so neither is a
        // drift.
        QVERIFY(fieldsOf(byTag(found, "TT-102")).isEmpty());
        QCOMPARE(fieldsOf(byTag(found, "Line 3, TT-103")), QStringList{"talkInterval"});
        QCOMPARE(byTag(found, "TT-104")["status"].toInt(), 4);
        QCOMPARE(byTag(found, "TT-104")["outcome"].toString(), QString("not read"));
        // Compared byte for byte: lines end in CRLF and the tag with a comma is quoted. A meter
        // that could not be read still gets a row, with no field and the reason in the actual
        // column, so it can't be overlooked.
        QCOMPARE(readText(csv),
                 QByteArray("tag,field,expected,actual,fieldName,expectedName,actualName\r\n"
                            "TT-101,alarmHigh,12.345,150.000,alarm high,12.345,150.000\r\n"
                            "TT-101,alarmLowOn,on,off,alarm low enabled,on,off\r\n"
                            "\"Line 3, TT-103\",talkInterval,5,2,talk interval,5 seconds,2 seconds\r\n"
                            "TT-104,,,\"not read: The serial port does not exist: no device stands for this port "
                            "number, or it was unplugged.\",,,\r\n"));
        const QByteArray report = readText(pdf);
        // Only that a PDF of plausible size was written; its words are checked in
        // auditNamesTheCodes.
        QVERIFY2(report.startsWith("%PDF-") && report.size() > 2000, report.left(20).constData());

        // Drift alone: status 1, and the table names tag, field, expected, actual.
        const CliResult table = runCli({"fleet", "audit", path});
        QCOMPARE(table.status, 1);
        // The port column is as wide as the longest port name, and these names can differ in
        // length from run to run, so the expected line is padded in the same way.
        const qsizetype portWidth = std::max({deviceOf(a).size(), deviceOf(b).size(), deviceOf(c).size()});
        const QString pa = deviceOf(a).leftJustified(portWidth);
        QVERIFY2(table.out.contains("TT-101          " + pa + "  alarmHigh     12.345    150.000\n"),
                 qPrintable(table.out));
        // Two fields on TT-101 and one on the third meter make 3 fields on 2 meters.
        QVERIFY2(table.out.endsWith("3 meters: 1 as the manifest says, 2 drifted (3 fields), 0 not read\n"),
                 qPrintable(table.out));
    }

    // The file's talk interval and thermocouple type are held against the
    // meter (no manifest column needed), set by apply with the window's own
    // commands, and what a meter cannot be compared in is named with why.
    void talkIntervalAndTypeAreCompared()
    {
        Meter panel = startSimMeter(), standard = startSimMeter(420);
        QVERIFY(panel && standard);
        // The input class stays at its default, the thermocouple class, which goes out as IP0.
        // That makes the thermocouple type count and puts the voltage and current ranges out of
        // use.
        editor::DeviceSettings s;
        s.unitsCode = 2;
        s.decimalPoint = 1;
        s.alarmHigh = 300;
        s.deadband = 0.5f;
        s.tcType = 1; // J
        s.talkInterval = 10;
        const QString file = dir_.filePath("furnace.qsf");
        QVERIFY(files::WriteSettingsFile(file.toStdString(), editor::SettingsToArray(s)));
        const QString path = manifest("furnace.csv", "port,tag,file\n" + deviceOf(panel) + ",TC-1,furnace.qsf\n" +
                                                         deviceOf(standard) + ",TC-2,furnace.qsf\n");
        // The file holds a deadband and a thermocouple type, which a standard meter lacks. The
        // apply must still succeed there and set the rest.
        QCOMPARE(runCli({"fleet", "apply", path}).status, 0);
        QCOMPARE(panel->state().talkInterval, 20); // half seconds
        QCOMPARE(panel->state().tcType, 1);
        QCOMPARE(standard->state().talkInterval, 20);
        // The type change before the write, the talk interval after it.
        const auto sent = panel->received();
        // The position of the first command equal to c, or the size of the list if it was never
        // sent. That is why the last comparison below, with the size, is needed: it shows that
        // TIS20 really went out.
        const auto at = [&](const std::string &c) { return std::find(sent.begin(), sent.end(), c) - sent.begin(); };
        QVERIFY(at("IP0J") < at("IP0") && at("TOF0") < at("TIS20") && at("TIS20") < qsizetype(sent.size()));

        // 20 s on the meter, 10 s in the file: a drift, not "as the manifest says".
        for (const Meter &m : {std::cref(panel), std::cref(standard)}) {
            // The loop runs over references because a braced list copies its items and a
            // unique_ptr can't be copied.
            sim::MeterState slower = m->state();
            slower.talkInterval = 40;
            m->setState(slower);
        }
        // Only the panel-mount meter gets another type. The standard one has none to read, so a
        // drift in tcType there would be a false report.
        sim::MeterState typeT = panel->state();
        typeT.tcType = 2;
        panel->setState(typeT);
        const CliResult audit = runCli({"--json", "fleet", "audit", path});
        QCOMPARE(audit.status, 1);
        // tcType is expected before talkInterval, as fieldsOf keeps the order of the report.
        QCOMPARE(fieldsOf(byTag(audit.json(), "TC-1")), (QStringList{"tcType", "talkInterval"}));
        QCOMPARE(fieldsOf(byTag(audit.json(), "TC-2")), QStringList{"talkInterval"});
        const CliResult table = runCli({"fleet", "audit", path});
        QVERIFY2(table.out.contains("TC-2: not compared: deadband, thermocouple offset, thermocouple type (a standard "
                                    "meter has none)\n"),
                 qPrintable(table.out));

        // The same comparison for one meter against a settings file, without a manifest; it too
        // ends with 1 when something differs.
        const CliResult diff = runCli({"--json", "--port", deviceOf(standard), "diff", file});
        QCOMPARE(diff.status, 1);
        // value(0) gives an empty object if nothing was printed, so the checks below fail with a
        // message instead of reading past the end of the list.
        const QJsonObject d = diff.json().value(0);
        QCOMPARE(fieldsOf(d), QStringList{"talkInterval"});
        QCOMPARE(d["differences"][0]["meter"].toInt(), 20);
        QCOMPARE(d["differences"][0]["file"].toInt(), 10);
        QStringList notCompared;
        for (const QJsonValue &n : d["notCompared"].toArray())
            notCompared << n["field"].toString() + ":" + n["why"].toString();
        // Two reasons occur: the field belongs to another input class than the one in use, or a
        // standard meter doesn't have it. The audit's table above names just the second kind,
        // while the JSON lists both.
        QCOMPARE(notCompared,
                 (QStringList{"voltRangeLow:otherClass", "voltRangeHigh:otherClass", "currRangeLow:otherClass",
                              "currRangeHigh:otherClass", "deadband:standardMeter", "tcOffset:standardMeter",
                              "scaleLow:otherClass", "scaleHigh:otherClass", "tcType:standardMeter"}));
        const CliResult words = runCli({"--port", deviceOf(panel), "diff", file});
        QVERIFY2(words.out.contains("talk interval: meter 20 seconds, file 10 seconds\n"), qPrintable(words.out));
        // Codes are named in words here: type 2 on the meter is T and type 1 in the file is J.
        QVERIFY2(words.out.contains("thermocouple type: meter T, file J\n"), qPrintable(words.out));
    }

    // What the fleet and the refusals say is in the locale's language, and in
    // the C locale the English source word for word; JSON stays English.
    void speaksTheLocaleLanguage_data()
    {
        // PLANT and MAYBE in the arguments are replaced by manifest paths when the test runs;
        // MAYBE may also occur in the expected texts.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("unknown command") << QStringList{"fly"}
                                         << "quillspan-cli: unknown command fly\n(see quillspan-cli --help)\n"
                                         << "quillspan-cli: unbekannter Befehl fly\n(siehe quillspan-cli --help)\n";
        QTest::newRow("fleet without manifest")
            << QStringList{"fleet", "audit"}
            << "quillspan-cli: fleet audit needs MANIFEST.csv\n(see quillspan-cli --help)\n"
            << "quillspan-cli: fleet audit braucht MANIFEST.csv\n(siehe quillspan-cli --help)\n";
        QTest::newRow("bad manifest") << QStringList{"fleet", "apply", "MAYBE"}
                                      << "quillspan-cli: MAYBE: row 2, column alarmLowOn: \"maybe\" is not on or off "
                                         "(true, false, on, off, 1 or 0)\n(see quillspan-cli --help)\n"
                                      << "quillspan-cli: MAYBE: Zeile 2, Spalte alarmLowOn: „maybe“ ist weder ein noch "
                                         "aus (true, false, on, off, 1 oder 0)\n(siehe quillspan-cli --help)\n";
        // The same text in both columns, since a program that reads the JSON must not depend on
        // the user's language.
        QTest::newRow("refusal in JSON") << QStringList{"--json", "fly"}
                                         << "{\"error\":\"unknown command fly\",\"status\":2}\n"
                                         << "{\"error\":\"unknown command fly\",\"status\":2}\n";
        QTest::newRow("dry run") << QStringList{"fleet", "apply", "--dry-run", "PLANT"}
                                 << "  [ ]: a panel-mount meter only\n  nothing sent: dry run\n"
                                 << "  [ ]: nur ein Schalttafelgerät\n  nichts gesendet: Probelauf\n";
        // One meter also checks the singular: 1 meter, not 1 meters, and likewise in German.
        QTest::newRow("audit") << QStringList{"fleet", "audit", "PLANT"}
                               << "1 meter: 0 as the manifest says, 0 drifted (0 fields), 1 not read\n"
                               << "1 Gerät: 0 wie im Manifest, 0 abgewichen (0 Felder), 1 nicht gelesen\n";
        QTest::newRow("help") << QStringList{"--help"} << "usage: quillspan-cli [options] COMMAND [arguments]\n"
                              << "Aufruf: quillspan-cli [Optionen] BEFEHL [Argumente]\n";
    }
    void speaksTheLocaleLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // No meter answers on this port: the audit has one not read, and
        // the dry run sends nothing anyway.
        const QString plant = manifest("absent.csv", "port,tag,file\n/dev/quillspan-absent,TT-1,voltage.qsf\n");
        // The port looks like a real one but is never opened, because the bad switch in the row is
        // refused first.
        const QString maybe = manifest("maybe.csv", "port,tag,file,alarmLowOn\n/dev/ttyS0,TT-1,voltage.qsf,maybe\n");
        // replaceInStrings changes the list in place and returns it, so the calls can be chained.
        // Arguments without a placeholder stay as they are.
        args.replaceInStrings("PLANT", plant).replaceInStrings("MAYBE", maybe);
        english.replace("MAYBE", maybe);
        german.replace("MAYBE", maybe);
        for (const auto &[locale, says] : {std::pair{"C", english}, {"de_DE.UTF-8", german}}) {
            const CliResult r = runCliIn(locale, args);
            // Refusals are the whole of what is said; the rest ends or
            // begins with what is checked.
            const QString said = r.status == 2 ? r.out + r.err : r.out;
            // A refusal must match in full, which also catches stray output on either stream.
            // Other output has parts that vary, such as paths, so only its start or its end is
            // compared.
            const bool found = r.status == 2 ? said == says : said.startsWith(says) || said.endsWith(says);
            QVERIFY2(found, qPrintable(QString(locale) + ":\n" + said));
        }
    }

    // The audit's CSV keeps the codes as the manifest writes them and names
    // them beside; the PDF names them alone, numbers as the screen shows
    // them.  Both in the locale's language.
    void auditNamesTheCodes_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("pdf");
        // The four drifts set in the test below: units 35 to 33, decimal point 2 to 1, the high
        // alarm from 12.345 to 150, and its switch from off to on.
        QTest::newRow("C") << QByteArray("C")
                           << QByteArray("tag,field,expected,actual,fieldName,expectedName,actualName\r\n"
                                         "TT-7,unitsCode,35,33,units code,psi,bar\r\n"
                                         "TT-7,decimalPoint,2,1,decimal point,x.xx,x.x\r\n"
                                         "TT-7,alarmHigh,12.345,150.000,alarm high,12.345,150.000\r\n"
                                         "TT-7,alarmHighOn,off,on,alarm high enabled,off,on\r\n")
                           << QStringList{"units code",
                                          "psi",
                                          "bar",
                                          "decimal point",
                                          "x.xx",
                                          "x.x",
                                          "alarm high",
                                          "12.345",
                                          "150.000",
                                          "alarm high enabled",
                                          "off",
                                          "on",
                                          "1 meter: 0 as the manifest says, 1 drifted (4 fields), 0 not read"};
        // In the CSV only the names change with the language. Codes, on and off and the decimal
        // point stay as a manifest would write them, while the PDF shows 12,345 with a comma.
        QTest::newRow("German")
            << QByteArray("de_DE.UTF-8")
            << QByteArray("tag,field,expected,actual,fieldName,expectedName,actualName\r\n"
                          "TT-7,unitsCode,35,33,Einheitencode,psi,bar\r\n"
                          "TT-7,decimalPoint,2,1,Dezimalpunkt,x.xx,x.x\r\n"
                          "TT-7,alarmHigh,12.345,150.000,oberer Alarm,12.345,150.000\r\n"
                          "TT-7,alarmHighOn,off,on,oberer Alarm ein,aus,ein\r\n")
            << QStringList{
                   "Einheitencode", "psi",    "bar",
                   "Dezimalpunkt",  "x.xx",   "x.x",
                   "oberer Alarm",  "12,345", "150,000",
                   "aus",           "ein",    "1 Gerät: 0 wie im Manifest, 1 abgewichen (4 Felder), 0 nicht gelesen"};
    }
    void auditNamesTheCodes()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, pdf);
        QUILLSPAN_NEED_TOOL(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                            "pdftotext (poppler-utils) is not installed");
        Meter m = startSimMeter();
        QVERIFY(m);
        const QString path = manifest("names.csv", "port,tag,file\n" + deviceOf(m) + ",TT-7,voltage.qsf\n");
        // Brings the meter to the template first, so that the four changes below are the only
        // drifts.
        QCOMPARE(runCli({"fleet", "apply", path}).status, 0);
        sim::MeterState s = m->state();
        s.unitsCode = 33;
        s.decimalIndex = 1;
        // In thousandths, so 150.000 in the report.
        s.alarmHigh = 150000;
        s.highAlarmOn = 1;
        m->setState(s);

        // The manifest is already called names.csv in this folder, so the audit's CSV needs
        // another name or it would overwrite its own input.
        const QString csvFile = dir_.filePath("names.csv.out"), pdfFile = dir_.filePath("names.pdf");
        const CliResult r = runCliIn(locale, {"fleet", "audit", "--csv", csvFile, "--pdf", pdfFile, path});
        QCOMPARE(r.status, 1);
        QCOMPARE(readText(csvFile), csv);
        QProcess text;
        // The dash sends the text to standard output, and -layout keeps the cells of a table row
        // next to each other.
        text.start("pdftotext", {"-layout", pdfFile, "-"});
        // Also false if the program could not be started, so the test fails here and not on an
        // empty text below.
        QVERIFY(text.waitForFinished(10000));
        // Table cells may wrap: compare with the line ends and runs of spaces
        // gone, and the typesetter's ligatures ("ﬀ") as their letters.
        const QString shown =
            QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
        for (const QString &word : pdf)
            QVERIFY2(shown.contains(word), qPrintable(word + " not in:\n" + shown));
        // The PDF gives names alone, so neither the manifest's column name nor the bare code 35
        // may appear. With runs of spaces reduced to one, a cell holding just the code would read
        // as 35 between two spaces.
        QVERIFY2(!shown.contains("unitsCode") && !shown.contains(" 35 "), qPrintable(shown));
    }

    // A backup saves each meter under its tag (never outside the folder,
    // whatever the tag), with an index; applying its manifest restores them.
    void backupThenRestore()
    {
        Meter a = startSimMeter(), b = startSimMeter(420);
        QVERIFY(a && b);
        // The two meters get different input classes and different switches, so each one's restore
        // depends on fields that the other doesn't use.
        sim::MeterState voltage;
        voltage.inputClass = 1;
        voltage.decimalIndex = 2;
        voltage.alarmHigh = 12345;
        voltage.lowAlarmOn = 1;
        voltage.voltRangeLow = 150;
        voltage.unitsCode = 35;
        sim::MeterState current;
        current.inputClass = 2;
        current.currRangeLow = 500;
        current.currScaleHigh = 75000;
        current.highAlarmOn = 1;
        a->setState(voltage);
        b->setState(current);
        // Used directly as file names, these tags would lead out of the backup's folder or into a
        // subfolder that isn't there. The manifest has no file column, as a backup needs only
        // ports and tags.
        const QString path = manifest("tags.csv", "port,tag\n" + deviceOf(a) + ",../up\n" + deviceOf(b) + ",a/b\n");
        const QString backups = dir_.filePath("backups");

        const CliResult r = runCli({"fleet", "backup", path, backups});
        QCOMPARE(r.status, 0);
        // Each backup makes one folder of its own inside the given one. Its name isn't known
        // beforehand, so it is read from the disk.
        const QStringList folders = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        const QDir folder(QDir(backups).filePath(folders[0]));
        QStringList everything;
        // Walks the whole tree, hidden files included, and not just the new folder: a file saved
        // as ../up would land one level higher and still be found here.
        for (QDirIterator it(backups, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            everything.append(QDir(backups).relativeFilePath(it.next()));
        // The iterator promises no order, so the list is sorted before it is compared.
        everything.sort();
        // The slash becomes %2F and a leading dot %2E, so the name has no path in it and isn't
        // hidden. The second dot can stay.
        QCOMPARE(everything, (QStringList{folders[0] + "/%2E.%2Fup.qsf", folders[0] + "/a%2Fb.qsf",
                                          folders[0] + "/index.json", folders[0] + "/manifest.csv"}));
        const QJsonArray index = QJsonDocument::fromJson(readText(folder.filePath("index.json"))).array();
        QCOMPARE(index.size(), 2);
        // The index keeps the tag as the manifest gave it; only the file name is encoded.
        QCOMPARE(index[0]["tag"].toString(), QString("../up"));
        QCOMPARE(index[0]["port"].toString(), deviceOf(a));
        QCOMPARE(index[0]["model"].toString(), QString("QX-2700 (Panel Mount)"));
        QCOMPARE(index[0]["firmware"].toString(), QString("6.50"));
        QCOMPARE(index[0]["outcome"].toString(), QString("saved"));
        // The time differs from run to run, so only its presence is checked.
        QVERIFY(!index[0]["time"].toString().isEmpty());
        QCOMPARE(index[1]["model"].toString(), QString("QX-2700"));

        // Back to the default state, so whatever matches afterwards was put there by the restore.
        a->setState({});
        b->setState({});
        QCOMPARE(runCli({"fleet", "apply", folder.filePath("manifest.csv")}).status, 0);
        // The whole state is compared, so the restore must bring back the fields set above and
        // also leave the others at the values they had.
        QVERIFY(a->state() == voltage);
        QVERIFY(b->state() == current);
    }

    // The chain names the first record altered, removed or inserted; a
    // history begun before the chain is checked from where the chain starts.
    void historyVerify_data()
    {
        // oldLines counts the records written before the chain began. The change is a verb and,
        // where it needs one, a line number counted from 1 over the whole file, old lines
        // included.
        QTest::addColumn<int>("oldLines");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("intact") << 0 << "" << 0 << "the chain is whole: 4 lines, 4 of them chained";
        // Two old lines and the four that every case appends make six, of which only the four
        // count as chained.
        QTest::newRow("begun before the chain") << 2 << "" << 0 << "the chain is whole: 6 lines, 4 of them chained";
        QTest::newRow("edited") << 0 << "edit 2" << 1
                                << "broken at line 2: line 2 was altered, or records were removed after it";
        QTest::newRow("edited old line") << 2 << "edit 2" << 1
                                         << "broken at line 2: line 2 was altered, or records were removed after it";
        QTest::newRow("removed") << 0 << "remove 3" << 1
                                 << "broken at line 2: line 2 was altered, or records were removed after it";
        QTest::newRow("inserted") << 0 << "insert 3" << 1 << "broken at line 3: line 3 was inserted";
        QTest::newRow("inserted, no hash")
            << 0 << "plain 3" << 1 << "broken at line 3: line 3 carries no hash of the line before it";
        QTest::newRow("cut short") << 0 << "cut" << 1 << "broken at line 4: line 4 is cut short";
        // The next record starts a line of its own, and reads.
        QTest::newRow("cut short, then appended")
            << 0 << "cut append" << 1 << "broken at line 4: line 4 is not a whole record";
        // The former second record is now the first, yet it carries the hash of a line before it.
        QTest::newRow("head removed") << 0 << "remove 1" << 1 << "broken at line 1: line 1 does not begin the history";
    }
    void historyVerify()
    {
        QFETCH(int, oldLines);
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QString, says);
        // Every case uses this one path. The write below empties it even when there are no old
        // lines, so no case sees the records of the one before.
        const QString path = dir_.filePath("verify.jsonl");
        QByteArray old;
        for (int i = 0; i < oldLines; ++i)
            old += "{\"operation\":\"talk interval set\",\"outcome\":\"old " + QByteArray::number(i) + "\"}\n";
        writeText(path, old);
        // The records are made by the library's own append, so their hashes are real, and the
        // damage below is then done to the plain text of the file.
        for (int i = 0; i < 4; ++i)
            QVERIFY(files::AppendChangeRecord(
                files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS4"}, "outcome " + std::to_string(i)),
                path.toStdString()));

        // The text ends with a line break, so split gives an empty last item. It is dropped here
        // and the break is added again by the join below.
        QList<QByteArray> lines = readText(path).split('\n');
        lines.removeLast();
        // From "edit 2" this takes the 2 and gives index 1. With no number the result is -1, which
        // the cut cases and the untouched ones never use.
        const int at = change.section(' ', 1).toInt() - 1;
        // Puts a zero for the letter o, so the line keeps its length and is still valid JSON; only
        // its hash can give the change away.
        if (change.startsWith("edit"))
            lines[at].replace("outcome", "0utcome").replace("old", "0ld");
        else if (change.startsWith("remove"))
            lines.removeAt(at);
        else if (change.startsWith("insert"))
            lines.insert(at, "{\"operation\":\"factory reset\",\"previousSha256\":\"00\"}");
        else if (change.startsWith("plain"))
            lines.insert(at, "{\"operation\":\"factory reset\"}");
        QByteArray text = lines.join('\n') + '\n';
        // Takes off the final line break and the last nine characters of the fourth record, as if
        // a write had stopped midway.
        if (change.startsWith("cut"))
            text.chop(10);
        writeText(path, text);
        if (change.endsWith("append"))
            QVERIFY(files::AppendChangeRecord(
                files::RecordFor(files::kFactoryReset, "/dev/ttyS0", 6.5f, {"DEF"}, "after"), path.toStdString()));

        const CliResult r = runCli({"history", "verify", path});
        QCOMPARE(r.status, status);
        // A break in the chain is the answer to the question and not an error, so it is looked for
        // on standard output, after the path of the file.
        QVERIFY2(r.out.startsWith(path + ": ") && r.out.contains(says), qPrintable(r.out));
        // Whatever was done to it, the history still reads.
        const auto last = files::LastChangeRecords(1, path.toStdString());
        // After a cut the last line can't be read as a record, and one must come back all the
        // same.
        QCOMPARE(last.size(), size_t(1));
        if (change.endsWith("append"))
            QCOMPARE(last[0].outcome, std::string("after"));
    }
};

// Supplies main. The moc file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(CliFleetTest)
#include "test_cli_fleet.moc"
