// SPDX-License-Identifier: MIT
// Calibration records from the command line, as a bench script drives
// them: the register, a point calibrated on a simulated meter behind the
// calibration password, a record kept through start, point, calibrate and
// finish, and its certificate read back through pdftotext.
#include "support/CliProcess.h"
#include "support/PseudoTerminal.h"

#include "calibration/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using testing::CliResult;
using testing::deviceOf;
using testing::runCli;

namespace {

// quillspan-cli with `input` on its stdin (a pipe, never a terminal).
CliResult runWithInput(const QStringList &args, const QByteArray &input)
{
    // Waits for the program to end and only then collects its output, so a test always sees the
    // complete stdout and stderr. Unlike runCli it also takes the bytes to feed in, which is how
    // the tests hand over the password with --password-fd 0.
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/quillspan-cli", args);
    p.write(input);
    // Closing the pipe gives the program end of input after the given bytes, so a read that goes
    // on to the end of stdin cannot block until the timeout.
    p.closeWriteChannel();
    CliResult r;
    if (!p.waitForFinished(30000)) {
        // The kill makes Qt report CrashExit, so a run that hangs comes out below as crashed with
        // status -1. The second wait lets the process end before its state is read.
        p.kill();
        p.waitForFinished();
    }
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    // The exit code means nothing after a crash. -1 matches none of the statuses the tests expect,
    // which are 0, 2 and 3.
    r.status = r.crashed ? -1 : p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Text of a PDF as pdftotext lays it out, with a form feed after each page. The result is empty if
// the tool does not finish in ten seconds, so the callers' searches then fail.
QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (!text.waitForFinished(10000))
        return {};
    // Compatibility normalization turns ligatures and no-break spaces into plain characters.
    // Without it a word such as "certificate" set with an "fi" ligature would not match the text
    // searched for.
    return QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Date in the yyyy-MM-dd form, counted from the current day: today(-1) is yesterday and today(10)
// is ten days ahead. Working from the clock keeps the overdue and due-soon cases true whenever the
// tests run.
QString today(int days = 0)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate);
}

} // namespace

// Runs quillspan-cli as a child process against a data folder in dir_ and checks exit status,
// output, stored files and the commands a simulated meter received. The slots share that folder
// and Qt Test runs them in the order declared. The register filled by initTestCase is used by the
// later slots, and overdueReferenceRefused expects to find no record yet, so a slot that starts
// one must stay below it.
class CalibrationCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Path of a file the program keeps for itself. It matches only because initTestCase points
    // XDG_DATA_HOME at the "data" folder inside dir_.
    QString dataFile(const QString &name) const { return dir_.filePath("data/Quillspan/" + name); }

    // Adds a reference with expanded uncertainty u at k = 2, calibrated 300 days ago. A dueInDays
    // of -1 therefore gives a standard that is overdue but whose due date still follows its
    // calibration.
    void addReference(const QString &id, int dueInDays, const QString &u = "0.02")
    {
        const CliResult r = runCli({"reference",
                                    "add",
                                    id,
                                    "--description",
                                    "process calibrator",
                                    "--model",
                                    "PC-9",
                                    "--serial",
                                    "8841",
                                    "--certificate",
                                    "DKD-" + id,
                                    "--calibrated",
                                    today(-300),
                                    "--due",
                                    today(dueInDays),
                                    "--uncertainty",
                                    u,
                                    "--k",
                                    "2",
                                    "--units",
                                    "mV"});
        // On failure this returns from the helper only and the caller runs on, but the failure is
        // recorded against the running slot. In initTestCase that is enough for Qt Test to skip
        // the other slots.
        QVERIFY2(r.status == 0, qPrintable(r.err));
    }

    // A record on the voltage points against CAL-1, guard-banded: limit
    // 0.05 % of 100 + 0.1 % of the reading + 2 × 0.01.
    QString startRecord(const QStringList &more = {})
    {
        // Worked at a reading of 100: 0.05 % of the span 100 is 0.05, 0.1 % of the reading is 0.1
        // and two steps of 0.01 are 0.02, together 0.17. recordThroughTheCommandLine checks that
        // figure. Options in `more` are added at the end.
        const CliResult r =
            runCli(QStringList{"record",      "start",      "--reference",  "CAL-1",  "--rule",       "guard-band",
                               "--tolerance", "0.05,0.1,2", "--span",       "100",    "--resolution", "0.01",
                               "--units",     "mV",         "--tag",        "TT-7",   "--serial",     "S-99",
                               "--site",      "Plant 2",    "--technician", "A. Tech"} +
                   more);
        // The command prints the path of the new record, which callers pass on to later commands.
        // An empty string stands for failure, because QVERIFY cannot be used in a function that
        // returns a value.
        return r.status == 0 ? r.out.trimmed() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Child processes inherit this environment, so both variables must be set before the first
        // addReference. Otherwise the program would work on the data of the user running the
        // tests.
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        // No password file: the factory password holds.
        qputenv("QUILLSPAN_CALIBRATION_FILE", dir_.filePath("no-such-password.ini").toUtf8());
        // One reference for each state: well within its period, overdue since yesterday, and
        // inside the 30 days that bring a warning. The order of adding is the order in which
        // registerRefusesBadReferences reads them back.
        addReference("CAL-1", 400);
        addReference("OLD-1", -1);
        addReference("SOON-1", 10);
    }

    void registerRefusesBadReferences()
    {
        // The register's bytes before the refused commands, to be compared with those after them.
        const QByteArray before = [&] {
            QFile f(dataFile("references.json"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Each command has one thing wrong: an id already registered, a negative uncertainty, a
        // number with a trailing letter, and the removal of an id that does not exist. The dates
        // are valid, so they cannot be the cause of the refusal.
        for (const QStringList &args : {QStringList{"reference", "add", "CAL-1", "--calibrated", today(-1), "--due",
                                                    today(9), "--uncertainty", "0.1"},
                                        QStringList{"reference", "add", "NEG", "--calibrated", today(-1), "--due",
                                                    today(9), "--uncertainty", "-0.1"},
                                        QStringList{"reference", "add", "NAN", "--calibrated", today(-1), "--due",
                                                    today(9), "--uncertainty", "0.1x"},
                                        QStringList{"reference", "remove", "NONE"}}) {
            const CliResult r = runCli(args);
            QVERIFY2(r.status == 2, qPrintable(args.join(' ')));
        }
        QFile f(dataFile("references.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Comparing bytes rather than entries also catches a refused command that rewrote the file
        // with the same content in another form.
        QCOMPARE(f.readAll(), before);
        const CliResult list = runCli({"reference", "list", "--json"});
        QCOMPARE(list.status, 0);
        const QJsonArray refs = QJsonDocument::fromJson(list.out.toUtf8()).object().value("references").toArray();
        QCOMPARE(refs.size(), 3);
        // Entry 1 is OLD-1 and entry 2 is SOON-1. A missing key would read as false, so expecting
        // true also proves that the key is there.
        QCOMPARE(refs[1].toObject().value("overdue").toBool(), true);
        QCOMPARE(refs[2].toObject().value("dueSoon").toBool(), true);
    }

    void overdueReferenceRefused()
    {
        // CAL-1 is in order, so the refusal shows that one overdue reference among several is
        // enough.
        const CliResult r = runCli({"record", "start", "--reference", "CAL-1", "--reference", "OLD-1", "--tolerance",
                                    "0.1,0,0", "--span", "100", "--resolution", "0.1"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("reference standard OLD-1 was due for calibration on " + today(-1) +
                                " and cannot be used for a record"),
                 qPrintable(r.err));
        // A refused start must leave no record file behind. This has to come before the successful
        // start below, which creates one.
        QVERIFY(QDir(dir_.filePath("data/Quillspan/calibrations")).entryList(QDir::Files).isEmpty());
        // Due within 30 days: used, and said.
        const CliResult soon = runCli({"record", "start", "--certificate", "SOON-TEST", "--reference", "SOON-1",
                                       "--tolerance", "0.1,0,0", "--span", "100", "--resolution", "0.1"});
        // The warning goes to stderr and the status stays 0, so a script reading the record's path
        // from stdout is not disturbed.
        QCOMPARE(soon.status, 0);
        QVERIFY2(soon.err.contains("reference standard SOON-1 is due for calibration on " + today(10)),
                 qPrintable(soon.err));
        // The number is taken now.
        const CliResult again = runCli({"record", "start", "--certificate", "SOON-TEST", "--reference", "CAL-1",
                                        "--tolerance", "0.1,0,0", "--span", "100", "--resolution", "0.1"});
        QCOMPARE(again.status, 2);
        QVERIFY(again.err.contains("a record with certificate number SOON-TEST already exists"));
        // Only the middle part of the tolerance, the share of the reading, is negative. No
        // certificate number is given, so the clash tested above cannot be what refuses it.
        const CliResult negative = runCli({"record", "start", "--reference", "CAL-1", "--tolerance", "0.1,-0.1,0",
                                           "--span", "100", "--resolution", "0.1"});
        QCOMPARE(negative.status, 2);
        QVERIFY(negative.err.contains("a tolerance cannot be negative"));
    }

    // Nothing reaches the meter without the calibration password.
    void calibrateNeedsThePassword()
    {
        auto meter = testing::startSimMeter(650);
        QVERIFY(meter);
        // The same arguments serve every attempt below. Only the way the password is given
        // changes.
        const QStringList args{"--port", deviceOf(meter), "calibrate", "tc-low"};
        const CliResult none = runWithInput(args, "plinth\n"); // stdin is no terminal and no --password-fd
        QCOMPARE(none.status, 2);
        QVERIFY2(none.err.contains("calibration needs the calibration password"), qPrintable(none.err));
        const CliResult wrong = runWithInput(args + QStringList{"--password-fd", "0"}, "Plinth\n");
        QCOMPARE(wrong.status, 2);
        QVERIFY(wrong.err.contains("wrong calibration password"));
        // The password itself is right here, and it is still refused because it stands on the
        // command line.
        const CliResult argument = runCli(args + QStringList{"--password=plinth"});
        QCOMPARE(argument.status, 2);
        QVERIFY(argument.err.contains("never an argument"));
        // After three refusals the meter has received nothing at all, not even the "VR" of
        // detection, so the password is checked before the port is used.
        QVERIFY(meter->received().empty());

        const CliResult right = runWithInput(args + QStringList{"--password-fd", "0"}, "plinth\n");
        QVERIFY2(right.status == 0, qPrintable(right.err));
        QCOMPARE(right.out.trimmed(), "TC point Calibrated at 1180!");
        // Detection sends its own command first, so the calibration command is the last one
        // received.
        QCOMPARE(QString::fromStdString(meter->received().back()), "TCL");
    }

    // On a terminal the password is typed without echo, and the echo is
    // back once it has been read.
    void passwordTypedOnATerminalIsNotEchoed()
    {
        auto meter = testing::startSimMeter(650);
        QVERIFY(meter);
        const testing::PseudoTerminal terminal;
        QVERIFY(!terminal.name().isEmpty());
        QProcess cli;
        // The child opens the terminal's device as its stdin, and no --password-fd is given, so it
        // has to ask for the password there.
        cli.setStandardInputFile(terminal.name());
        cli.start(QCoreApplication::applicationDirPath() + "/quillspan-cli",
                  {"--port", deviceOf(meter), "calibrate", "tc-low"});
        QVERIFY(cli.waitForStarted());
        // Typing must wait for this. Characters sent while echo is still on would be echoed, and
        // the test would race with the program's start.
        QVERIFY2(terminal.waitForEchoOff(), "echo was never switched off");
        QVERIFY(terminal.type("plinth\n"));
        QVERIFY(cli.waitForFinished(30000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        // Checked after the program has ended, when nothing is left that could still restore the
        // terminal.
        QVERIFY(terminal.echoOn());
        QCOMPARE(QString::fromStdString(meter->received().back()), "TCL");
    }

    // Each point sends what the window's button sends, on either kind of meter.
    void calibrateSendsThePointsCommand_data()
    {
        // An empty "sent" means that no calibration command may reach the meter. Status 3 goes
        // with the rows where the connected meter lacks the point, while 2 is used elsewhere for
        // requests refused beforehand.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("tc-mid panel mount") << 650 << "tc-mid"
                                            << "TCM" << 0 << "TC point Calibrated at 16420!";
        QTest::newRow("tc-high panel mount") << 650 << "tc-high"
                                             << "TCH" << 0 << "TC point Calibrated at";
        QTest::newRow("tc-high standard") << 420 << "tc-high"
                                          << "TCH" << 0 << "TC point Calibrated at";
        // The same point is accepted at version 650 above. The answer depends on the meter found,
        // so detection has to run before the refusal.
        QTest::newRow("tc-mid standard") << 420 << "tc-mid"
                                         << "" << 3 << "this meter has no point tc-mid";
        QTest::newRow("current-low") << 650 << "current-low"
                                     << "CCL" << 0 << "Current point Calibrated at";
        QTest::newRow("voltage-high") << 650 << "voltage-high"
                                      << "CVH" << 0 << "Voltage point Calibrated at 30990!";
        // The expected text spans two lines, so the readings must come directly before the message
        // that the point was calibrated.
        QTest::newRow("cold junction") << 650 << "cold-junction"
                                       << "TCJ" << 0
                                       << "cold junction 23.5, drift -1.2, reference temperature 25.0\n"
                                          "Cold junction point calibrated Ok.";
        // The value after the equals sign is appended to the command: cold-junction-temp=23.5 is
        // sent as TCC23.5.
        QTest::newRow("cold junction temp") << 650 << "cold-junction-temp=23.5"
                                            << "TCC23.5" << 0 << "Cold junction Temp_Accue calibrated at 23.5";
        QTest::newRow("cold junction standard") << 420 << "cold-junction"
                                                << "" << 3 << "no cold-junction calibration";
    }
    void calibrateSendsThePointsCommand()
    {
        QFETCH(int, version);
        QFETCH(QString, point);
        QFETCH(QString, sent);
        QFETCH(int, status);
        QFETCH(QString, said);
        auto meter = testing::startSimMeter(version);
        QVERIFY(meter);
        const CliResult r =
            runWithInput({"--port", deviceOf(meter), "calibrate", point, "--password-fd", "0"}, "plinth\n");
        QCOMPARE(r.status, status);
        // Both streams are searched together, so a row need not say whether its text is a result
        // or an error.
        QVERIFY2((r.out + r.err).contains(said), qPrintable(r.out + r.err));
        const std::vector<std::string> received = meter->received();
        // Looks at the last command only. For tc-mid at version 420 that is still "VR", which
        // proves nothing followed detection.
        QCOMPARE(received.empty() ? QString() : QString::fromStdString(received.back()),
                 sent.isEmpty() ? QString("VR") : sent); // detection's "VR" only
    }

    void missingTagIsIncomplete()
    {
        // Detected, then the calibrate command answered without its tag.
        sim::MeterSimulator *running = nullptr;
        // The callback needs the simulator, which does not exist until the options have been
        // passed in. It therefore captures the pointer by reference and does nothing while that is
        // null. `running` is declared before `meter`, so it outlives the simulator that calls
        // back.
        sim::Options options;
        // Arming the fault on "VR" puts it after detection has begun, and the count of 1 limits it
        // to a single use.
        options.onCommand = [&running](const std::string &command) {
            if (command == "VR" && running)
                running->setFault(sim::Fault::MissingTag, 1);
        };
        auto meter = testing::startSimMeter(650, options);
        QVERIFY(meter);
        // Must be set before the program is run, or the "VR" it sends would arm nothing and the
        // calibration would succeed.
        running = meter.get();
        const CliResult r = runWithInput(
            {"--port", deviceOf(meter), "calibrate", "voltage-low", "--password-fd", "0", "--json"}, "plinth\n");
        // Here the command did go out and the meter's answer was at fault, hence 3 and not 2. With
        // --json the message is looked for on stdout.
        QCOMPARE(r.status, 3);
        QVERIFY2(r.out.contains("Voltage point Calibration incomplete or failed!"), qPrintable(r.out));
    }

    // A record as a bench script keeps it, and its certificate.
    void recordThroughTheCommandLine()
    {
        auto meter = testing::startSimMeter(650);
        QVERIFY(meter);
        // Giving the port makes the start detect the connected meter, which is where the firmware
        // checked further down comes from.
        const QString record = startRecord({"--port", deviceOf(meter)});
        QVERIFY(!record.isEmpty());
        // Calibrating a point the record lacks is refused before the meter is touched.
        const QStringList calibrate{"--port",   deviceOf(meter), "calibrate",     "voltage-high",
                                    "--record", record,          "--password-fd", "0"};
        QCOMPARE(runWithInput(calibrate, "plinth\n").status, 2);
        // The password was right, yet the count has not moved since the start. The missing point
        // was noticed before the port was used.
        QCOMPARE(meter->received().size(), size_t(1)); // the start's detection

        QCOMPARE(runCli({"record", "point", record, "voltage-high", "--nominal", "100", "--reference", "CAL-1",
                         "--applied", "100.000", "--as-found", "100.9x"})
                     .status,
                 2);
        // The same command with a readable number. The point now exists with an as-found error of
        // 100.31 - 100 = 0.31, beyond the limit of 0.17.
        QCOMPARE(runCli({"record", "point", record, "voltage-high", "--nominal", "100", "--reference", "CAL-1",
                         "--applied", "100.000", "--as-found", "100.31"})
                     .status,
                 0);
        // The very arguments refused above now pass, because the record has the point.
        const CliResult pressed = runWithInput(calibrate, "plinth\n");
        QVERIFY2(pressed.status == 0, qPrintable(pressed.err));
        // Only the as-left reading is given, and what was entered earlier stays. Its error of 0.02
        // plus the uncertainty 0.02 is 0.04, well inside 0.17.
        QCOMPARE(runCli({"record", "point", record, "voltage-high", "--as-left", "100.02"}).status, 0);
        const CliResult finished = runCli({"record", "finish", record, "--remarks", "Adjusted at the high point."});
        QCOMPARE(finished.status, 0);
        // The point passes although its as-found reading failed: once there is an as-left reading,
        // that one decides the verdict.
        QCOMPARE(finished.out, "voltage-high: pass\nOverall verdict: pass\n");
        // A finished record takes no more readings. 100.5 would have turned the pass into a fail.
        QCOMPARE(runCli({"record", "point", record, "voltage-high", "--as-left", "100.5"}).status, 2);

        const CliResult json = runCli({"certificate", record, "--json"});
        QCOMPARE(json.status, 0);
        const QJsonObject verdicts = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(verdicts.value("overall").toString(), "pass");
        QCOMPARE(verdicts.value("adjusted").toBool(), true);
        const QJsonObject point = verdicts.value("points").toArray()[0].toObject();
        QCOMPARE(point.value("asFoundVerdict").toString(), "fail"); // 0.31 + U 0.02 beyond 0.17
        QCOMPARE(point.value("asLeftVerdict").toString(), "pass");
        // QCOMPARE allows a tiny relative difference between doubles, which a limit summed from
        // three parts may need.
        QCOMPARE(point.value("limit").toDouble(), 0.17);

        // The record names the command sent and what the meter returned,
        // and the history names the record.
        calibration::CalibrationRecord kept;
        calibration::Refusal why;
        // Reads the file with the program's own reader to reach the fields that the JSON output
        // above was not asked for.
        QVERIFY(calibration::ReadRecordFile(record.toStdString(), &kept, &why));
        QCOMPARE(QString::fromStdString(kept.points[0].command), "CVH");
        // The same value that the voltage-high row of calibrateSendsThePointsCommand expects in
        // the program's message.
        QCOMPARE(kept.points[0].returned, std::vector<std::int32_t>{30990});
        QCOMPARE(QString::fromStdString(kept.meter.firmware), "6.50");
        QFile history(dataFile("history.jsonl"));
        QVERIFY(history.open(QIODevice::ReadOnly));
        const QByteArray lines = history.readAll();
        QVERIFY(lines.contains("\"operation\":\"calibration\""));
        // The file's base name serves as the certificate number, as the search of the PDF below
        // also assumes.
        QVERIFY(lines.contains("calibration record " + QFileInfo(record).baseName().toUtf8() + " finished"));

        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed to read the certificate");
        const QString pdf = dir_.filePath("cli-certificate.pdf");
        QCOMPARE(runCli({"certificate", record, "--pdf", pdf}).status, 0);
        const QString text = pdfText(pdf);
        // The layout option pads columns with spaces and breaks lines. Collapsing each run of
        // white space to one space lets phrases be found across them, while the unsimplified text
        // is kept for the failure message.
        const QString simple = text.simplified();
        for (const QString &words :
             {QString("Calibration certificate"), "Certificate number " + QFileInfo(record).baseName(),
              QString("page 1 of 1"), QString("QX-2700 (Panel Mount)"), QString("TT-7"), QString("S-99"),
              QString("Plant 2"), QString("A. Tech"), QString("DKD-CAL-1"),
              QLocale().toString(QDate::currentDate().addDays(400), QLocale::ShortFormat),
              QString("Guard-banded acceptance"), QString("CVH, meter"), QString("30990"), QString("100.31"),
              QString("100.02"), QString("± 0.170"), QString("Overall verdict: pass"),
              QString("Adjusted at the high point.")})
            QVERIFY2(simple.contains(words), qPrintable(words + " not in:\n" + text));
    }

    void damagedRecordRefused()
    {
        const QString path = dir_.filePath("damaged.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The format and version are valid and the JSON breaks off after "certificate", as in a
        // file only partly written. Recognizing the header is therefore not enough to accept it.
        f.write("{\"format\":\"quillspan-calibration-record\",\"version\":1,\"certificate\":");
        // Closing flushes the text to disk before another process reads it.
        f.close();
        auto meter = testing::startSimMeter(650);
        QVERIFY(meter);
        // Covers the three ways a record is used: printing, finishing and calibrating into it. The
        // password is on stdin for all of them, so the last cannot fail for want of it.
        for (const QStringList &args :
             {QStringList{"certificate", path, "--pdf", dir_.filePath("never.pdf")},
              QStringList{"record", "finish", path},
              QStringList{"--port", deviceOf(meter), "calibrate", "tc-low", "--record", path, "--password-fd", "0"}}) {
            const CliResult r = runWithInput(args, "plinth\n");
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.contains("is damaged or not a Quillspan file"), qPrintable(r.err));
        }
        // Neither side effect may have happened: no PDF was begun, and the meter got no command
        // although the password was right.
        QVERIFY(!QFile::exists(dir_.filePath("never.pdf")));
        QVERIFY(meter->received().empty());
    }

    // Many points' remarks fill more than a page: each page has its header
    // and its number.
    void everyPageNumbered()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed to read the certificate");
        // The sentence is 31 characters long, so 300 of them make 9300, more than one page holds.
        // No port is given, so this record needs no meter, and its certificate is printed without
        // finishing it.
        const QString record = startRecord(
            {"--certificate", "LONG-1", "--remarks", QString("A long remark about the bench. ").repeated(300)});
        QVERIFY(!record.isEmpty());
        const QString pdf = dir_.filePath("long.pdf");
        QCOMPARE(runCli({"certificate", record, "--pdf", pdf}).status, 0);
        // pdftotext ends each page with a form feed, so the split would leave an empty piece after
        // the last one. Skipping empty parts keeps the size equal to the number of pages.
        const QStringList pages = pdfText(pdf).split('\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i].trimmed().isEmpty())
                continue;
            QVERIFY(pages[i].contains("Calibration certificate"));
            QVERIFY(pages[i].contains("Certificate number LONG-1"));
            // i counts from 0 and the printed number from 1, so the first of two pages must say
            // "page 1 of 2".
            QVERIFY2(pages[i].contains(QString("page %1 of %2").arg(i + 1).arg(pages.size())), qPrintable(pages[i]));
        }
    }
};

// Creates a QCoreApplication, which applicationDirPath needs to find quillspan-cli beside the
// test, and requires no display. The .moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CalibrationCliTest)
#include "test_calibration_cli.moc"
