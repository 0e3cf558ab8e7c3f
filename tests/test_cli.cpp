// SPDX-License-Identifier: MIT
// quillspan-cli as a technician runs it on one meter: its arguments, its
// refusals, its errors and its JSON, against simulated meters on ptys.
#include "support/CliProcess.h"
#include "support/WindowFixture.h"

#include "comms/PortErrors.h"

#include "device/WriteSequence.h"
#include "device/window/ConfigWrite.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "editor/window/InputPage.h"
#include "files/SettingsFile.h"
#include "files/SettingsFileIO.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace shell::runtime;

using namespace shell::window;
using testing::CliResult;
using testing::deviceOf;
using testing::runCli;
using Commands = std::vector<std::string>;

namespace {

// Starts a simulated meter for one test; the caller owns it and checks the pointer before use. The
// default 650 is the version reported as 6.50, so a test that passes 650 and one that passes
// nothing get the same kind of meter.
std::unique_ptr<sim::MeterSimulator> meter(int version = 650)
{
    return testing::startSimMeter(version);
}

// A voltage meter's settings, far from the factory's.
sim::MeterState voltageState()
{
    // The meter holds whole numbers that the command line shows as decimals: alarmHigh 12345 comes
    // out as 12.345, voltRangeLow 150 as 1.5 and deadband 75 as 0.75. Units code 35 is psi and
    // input class 1 is voltage. Fields not set here keep the simulator's defaults, so a comparison
    // with a fresh meter reports just what this function changed.
    sim::MeterState s;
    s.inputClass = 1;
    s.decimalIndex = 2;
    s.alarmHigh = 12345;
    s.lowAlarmOn = 1;
    s.voltRangeLow = 150;
    s.voltScaleHigh = 2500;
    s.deadband = 75;
    s.unitsCode = 35;
    return s;
}

// Returns the path on success and an empty string when the open or the write fails, so callers can
// test the result with isEmpty(). The QFile closes as it goes out of scope, which puts the text on
// disk before the command line is started on it.
QString writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return {};
    return path;
}

} // namespace

// Qt Test calls the private slots in order and runs a slot once for each row of its _data partner.
// A test starts a simulated meter, runs quillspan-cli as a separate process against its pty, then
// checks exit status, output and the commands the meter received. The statuses expected here are 0
// for success, 1 for differences, 2 for a refusal, 3 for a bad answer, 4 for failed communication,
// 5 for a file that could not be saved and 7 for lost output. dir_ is shared by all tests, so
// files left by one row are still there for the next.
class CliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // A file read from a voltage meter: what the write tests send.
    QString voltageFile()
    {
        // The file comes from the command line's own read, so the tests that use it also depend on
        // read -o working. The meter is local and gone on return; just the file remains. The name
        // is fixed, so a later call writes the same path again, and a failed read gives an empty
        // string.
        auto a = meter(650);
        a->setState(voltageState());
        const QString file = dir_.filePath("voltage.qsf");
        const CliResult r = runCli({"--port", deviceOf(a), "read", "-o", file});
        return r.status == 0 ? file : QString();
    }

private slots:
    // Refused before any meter is touched, with the reason in words: on
    // stderr, or with --json as the one object on stdout.
    void badArgumentsTouchNoMeter_data()
    {
        // DEV and LINK in a row are placeholders, because the pty's name is not known until the
        // test body has started its meter. The body puts its own --port in front of these
        // arguments, and looks for the second column inside the message rather than comparing the
        // whole of it.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("no command") << QStringList{} << "no command";
        QTest::newRow("unknown command") << QStringList{"fly"} << "unknown command fly";
        QTest::newRow("unknown option") << QStringList{"--fast", "detect"} << "Unknown option 'fast'";
        QTest::newRow("option without value") << QStringList{"detect", "--baud"} << "Missing value after '--baud'";
        QTest::newRow("reset unconfirmed") << QStringList{"defaults"} << "--yes";
        // 256 is the first value above the allowed range, and 5s in the next row begins with a
        // digit, so a parser that stops at the first non-digit would wrongly take it as 5.
        QTest::newRow("talk too long") << QStringList{"talk", "256"} << "0 to 255";
        QTest::newRow("talk no number") << QStringList{"talk", "5s"} << "0 to 255";
        QTest::newRow("write without file") << QStringList{"write"} << "FILE.qsf";
        QTest::newRow("missing file") << QStringList{"write", "/nonexistent/a.qsf"} << "No such file";
        // A named pipe with no writer would block the open for ever.
        const QString fifo = dir_.filePath("pipe.qsf");
        ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
        // The pipe made above has no writer. The command must look at the kind of file before
        // opening it, or this row would hang instead of failing.
        QTest::newRow("named pipe") << QStringList{"diff", fifo} << "not a plain file";
        QTest::newRow("bad baud") << QStringList{"--baud", "fast", "detect"} << "--baud";
        QTest::newRow("no jobs") << QStringList{"--jobs", "0", "detect"} << "--jobs";
        QTest::newRow("-o without read") << QStringList{"-o", "x.qsf", "detect"} << "-o belongs to read";
        QTest::newRow("--all with diff") << QStringList{"--all", "diff", "x.qsf"} << "--all belongs to write only";
        QTest::newRow("--all with fleet audit")
            << QStringList{"fleet", "audit", "x.csv", "--all"} << "--all belongs to write only";
        QTest::newRow("--all with fleet apply")
            << QStringList{"--all", "fleet", "apply", "x.csv"} << "--all belongs to write only";
        QTest::newRow("--all with history") << QStringList{"history", "head", "--all"} << "--all belongs to write only";
        // With the --port that the body adds, the command line names the same device twice.
        QTest::newRow("meter twice") << QStringList{"--port", "DEV", "detect"} << "DEV is given twice";
        // The two names differ as text but lead to one device, so comparing the strings is not
        // enough to find the duplicate.
        QTest::newRow("meter by its link")
            << QStringList{"--port", "LINK", "detect"} << "DEV and LINK are the same meter";
    }
    void badArgumentsTouchNoMeter()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        auto m = meter();
        QVERIFY(m);
        const QString link = dir_.filePath("meter-link");
        // The link is left from the previous row and points to that row's meter. QFile::link does
        // not replace an existing name, so without the removal the second row would fail here.
        QFile::remove(link);
        QVERIFY(QFile::link(deviceOf(m), link));
        // The expected message gets the same replacements as the arguments, since some refusals
        // quote the device or the link by name.
        args.replaceInStrings("DEV", deviceOf(m)).replaceInStrings("LINK", link);
        says.replace("DEV", deviceOf(m)).replace("LINK", link);
        CliResult r = runCli(QStringList{"--port", deviceOf(m)} + args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());

        // The same arguments again with --json: the reason must now be in a single object on
        // stdout, and the status inside it must agree with the exit status.
        r = runCli(QStringList{"--json", "--port", deviceOf(m)} + args);
        QCOMPARE(r.status, 2);
        const auto objects = r.json();
        QCOMPARE(objects.size(), 1);
        QVERIFY2(objects[0]["error"].toString().contains(says), qPrintable(r.out));
        QCOMPARE(objects[0]["status"].toInt(), 2);
        // The meter's record is not cleared between the two runs, so this one check covers both.
        QVERIFY(m->received().empty());
    }

    // The reason the file reader found, on the command line as it stands.
    void badFileNamesTheReason_data()
    {
        QTest::addColumn<QByteArray>("text");
        // 17 zeros, one line each, with value `index` replaced.
        auto with = [](int index, const char *value) {
            QByteArray text;
            for (int i = 0; i < 17; ++i)
                text += (i == index ? QByteArray(value) : QByteArray("0")) + "\n";
            return text;
        };
        QTest::newRow("three numbers") << QByteArray("1\n2\n3\n");
        QTest::newRow("a word") << with(4, "x");
        QTest::newRow("NaN") << with(0, "nan");
        QTest::newRow("infinity") << with(7, "inf");
        // 300 does not fit the units code, which runs from 0 to 255. It is a valid number, so the
        // check has to be on the field's range and not on the parsing.
        QTest::newRow("units code beyond its field") << with(1, "300");
        // 5000000000 is above 4294967295, the largest value 32 bits can hold, so it cannot be
        // converted to the field without loss.
        QTest::newRow("offset beyond 32 bits") << with(14, "5000000000");
        // Chopping one byte removes the final newline. All 17 values can still be read, yet the
        // file must be refused, because a last number without its line end may have lost digits.
        QTest::newRow("cut short") << with(-1, "0").chopped(1);
    }
    void badFileNamesTheReason()
    {
        QFETCH(QByteArray, text);
        std::string problem;
        // The expected reason is taken from the decoder itself, so the test follows any change of
        // wording and checks that the command line passes the reason on.
        QVERIFY(!files::DecodeSettingsFile(std::string_view(text.constData(), text.size()), &problem));
        // An empty reason would make the contains() checks below pass for any output.
        QVERIFY(!problem.empty());
        const QString file = writeText(dir_.filePath("bad.qsf"), text);
        auto m = meter();
        QVERIFY(m && !file.isEmpty());
        for (const bool json : {false, true}) {
            const CliResult r = runCli(QStringList{"--port", deviceOf(m), "write", file} +
                                       (json ? QStringList{"--json"} : QStringList{}));
            QCOMPARE(r.status, 2);
            // value(0) gives an empty object when there was no JSON at all, so the test then fails
            // on the text check instead of reading past the end of the list.
            const QString said = json ? r.json().value(0)["error"].toString() : r.err;
            QVERIFY2(said.contains(QString::fromStdString(problem)), qPrintable(said));
            QVERIFY2(said.contains(file), qPrintable(said));
        }
        // Both runs were write commands with a working port, so an empty record shows that the
        // file was judged before the meter was spoken to.
        QVERIFY(m->received().empty());
    }

    void helpAndVersion()
    {
        for (const char *help : {"--help", "-h"}) {
            // --fast is an unknown option and would be refused with status 2 by itself. Help takes
            // precedence over it and ends with 0.
            const CliResult r = runCli({help, "--fast"});
            QCOMPARE(r.status, 0);
            for (const char *c : {"detect", "read", "write", "diff", "talk", "defaults", "--json", "--com", "--jobs",
                                  "--port=DEVICE", "--version", "SIGINT", "Examples"})
                QVERIFY2(r.out.contains(c), c);
            // Looks for a line of two spaces, the status number, two more spaces and some text, so
            // a status from 0 to 6 that is missing from the help or has no explanation fails here.
            for (int status = 0; status <= 6; ++status)
                QVERIFY2(r.out.contains(QRegularExpression(QString("\\n  %1  \\S").arg(status))),
                         qPrintable(QString::number(status)));
        }
        const CliResult r = runCli({"--version"});
        QCOMPARE(r.status, 0);
        QVERIFY2(QRegularExpression("^quillspan-cli \\d+\\.\\d+\\n$").match(r.out).hasMatch(), qPrintable(r.out));
    }

    void portSpellings_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--port DEV") << QStringList{"--port", "DEV"};
        QTest::newRow("--port=DEV") << QStringList{"--port=DEV"};
        QTest::newRow("--com N") << QStringList{"--com", "9"};
        QTest::newRow("--com=N") << QStringList{"--com=9"};
    }
    void portSpellings()
    {
        QFETCH(QStringList, args);
        auto m = meter();
        QVERIFY(m);
        // The --com rows reach the pty through this variable, which the child process inherits. It
        // is set again for each row because each row has a new meter with a new device name. The
        // --port rows do not need it.
        qputenv("QUILLSPAN_COM9", deviceOf(m).toUtf8());
        // The replacement works inside a string too, so --port=DEV is handled like a separate DEV.
        args.replaceInStrings("DEV", deviceOf(m));
        const CliResult r = runCli(args + QStringList{"detect"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QString("Found QX-2700 (Panel Mount) version 6.50\n"));
        // Detection costs the meter a single command, VR, whichever way the port was spelled.
        QCOMPARE(m->received(), Commands{"VR"});
    }

    // A link named with bytes that are not UTF-8 (0xFF 0xFE) leads to its
    // meter; the name is shown with those bytes escaped.  The name goes in
    // through the shell, byte for byte, as a technician's script would.
    void portNameThatIsNotUtf8()
    {
        auto m = meter();
        QVERIFY(m);
        QTemporaryDir dir;
        // The link's name is built as raw bytes and created with symlink() itself, because a
        // QString holds Unicode text and could not carry 0xFF 0xFE through unchanged.
        const QByteArray link = QFile::encodeName(dir.path()) + "/meter-\xff\xfe";
        QVERIFY(::symlink(m->devicePath().c_str(), link.constData()) == 0);
        QProcess p;
        p.setProgram("/bin/sh");
        // The first argument after the script becomes $0, the program's path, and the second
        // becomes $1, the folder. printf turns octal 377 and 376 into the bytes 0xFF and 0xFE.
        // Because of exec the shell is replaced by the program, so the exit code and output read
        // below are the program's own.
        p.setArguments({"-c", "exec \"$0\" --json --port \"$1/meter-$(printf '\\377\\376')\" detect",
                        QCoreApplication::applicationDirPath() + "/quillspan-cli", dir.path()});
        p.start();
        QVERIFY(p.waitForFinished(30000));
        const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
        QVERIFY2(p.exitCode() == 0, err.constData());
        QCOMPARE(m->received(), Commands{"VR"});
        const QJsonObject o = QJsonDocument::fromJson(out).object();
        // The name arrives as visible text, a backslash followed by xFF, so the JSON stays valid
        // although the real file name is not UTF-8.
        QCOMPARE(o.value("port").toString(), dir.path() + "/meter-\\xFF\\xFE");
        QVERIFY2(err.contains("/meter-\\xFF\\xFE: "), err.constData());
    }

    // Read one meter into a file, write it to another, compare: the same.
    void readWriteDiffAcrossMeters()
    {
        const QString file = voltageFile();
        QVERIFY(!file.isEmpty());
        // A second meter with factory settings. Using a different one shows that the file carries
        // the settings, since this meter has never held them.
        auto b = meter(650);
        QVERIFY(b);
        // Differences give status 1, which is a result and not a failure. The factory's alarm high
        // shows as 100.000 and the file's 12345 as 12.345.
        CliResult r = runCli({"--port", deviceOf(b), "diff", file});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains("alarm high: meter 100.000, file 12.345"), qPrintable(r.out));

        // Write reads the meter back after sending, which is where its own "no differences" comes
        // from. The separate diff and the look into the simulator's state below confirm it
        // independently.
        r = runCli({"--port", deviceOf(b), "write", file});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("Configuration OK!\n"), qPrintable(r.out));
        QVERIFY2(r.out.contains("no differences"), qPrintable(r.out));
        r = runCli({"--port", deviceOf(b), "diff", file});
        QCOMPARE(r.status, 0);
        QCOMPARE(b->state(), voltageState());
    }

    // The text names codes as the window does; the JSON keeps the codes.
    void diffNamesCodes_data()
    {
        QTest::addColumn<int>("element"); // of the file, changed from the meter's
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        // Each row changes one element of the file's 17 away from the voltage meter's value:
        // element 1 is the units code, 2 the decimal point, 10 the low alarm's switch and 0 the
        // input class. Here the meter holds 35, shown as psi, and the file gets 2, shown as °F.
        QTest::newRow("units") << 1 << 2.0f << "units code: meter psi, file °F"
                               << "unitsCode";
        // The decimal point is an index that counts the places: the meter's 2 reads x.xx and the
        // file's 3 reads x.xxx.
        QTest::newRow("decimal places") << 2 << 3.0f << "decimal point: meter x.xx, file x.xxx"
                                        << "decimalPoint";
        QTest::newRow("switch") << 10 << 0.0f << "alarm low enabled: meter on, file off"
                                << "alarmLowOn";
        QTest::newRow("input class") << 0 << 2.0f << "input class: meter DC Voltage, file DC Current"
                                     << "inputClass";
    }
    void diffNamesCodes()
    {
        QFETCH(int, element);
        QFETCH(float, value);
        QFETCH(QString, line);
        QFETCH(QString, key);
        // Starts from a file that agrees with the meter in everything, then changes one value and
        // saves it under another name, so the difference looked for has one known cause.
        editor::SettingsArray settings{};
        QVERIFY(files::ReadSettingsFile(voltageFile().toStdString(), &settings));
        settings[size_t(element)] = value;
        const QString file = dir_.filePath("changed.qsf");
        QVERIFY(files::WriteSettingsFile(file.toStdString(), settings));
        auto m = meter(650);
        QVERIFY(m);
        m->setState(voltageState());

        CliResult r = runCli({"--port", deviceOf(m), "diff", file});
        QCOMPARE(r.status, 1);
        // The newline ties the match to the end of the line, so extra text after the file's value
        // would fail.
        QVERIFY2(r.out.contains(line + "\n"), qPrintable(r.out));

        r = runCli({"--json", "--port", deviceOf(m), "diff", file});
        QCOMPARE(r.status, 1);
        const auto objects = r.json();
        QCOMPARE(objects.size(), 1);
        const QJsonArray differences = objects[0]["differences"].toArray();
        // The list is searched by key instead of being compared whole, so the test does not demand
        // that this be the sole difference.
        bool found = false;
        for (const QJsonValue &d : differences)
            if (d["field"].toString() == key) {
                found = true;
                // Numbers and booleans are both accepted; what must not appear is the name that
                // the text output uses.
                QVERIFY(!d["meter"].isString() && !d["file"].isString());
            }
        QVERIFY2(found, qPrintable(r.out));
    }

    // Numbers as numbers, names beside codes, the same keys in read, diff
    // and the write's read-back.
    void jsonSpeaksOneLanguage()
    {
        auto m = meter(650);
        QVERIFY(m);
        m->setState(voltageState());
        const QString file = dir_.filePath("json.qsf");
        const QStringList port{"--json", "--port", deviceOf(m)};

        // Gives an empty object unless the run printed exactly one, so a missing or doubled object
        // shows up as failed value checks in the lines that follow.
        auto one = [](const CliResult &r) {
            const auto objects = r.json();
            return objects.size() == 1 ? objects[0] : QJsonObject();
        };
        const QJsonObject detect = one(runCli(port + QStringList{"detect"}));
        QCOMPARE(detect["version"].toDouble(), 6.5);
        QVERIFY(detect["version"].isDouble());
        QCOMPARE(detect["model"].toInt(), 6);
        QCOMPARE(detect["panelMount"].toBool(), true);
        QCOMPARE(detect["status"].toInt(), 0);
        QVERIFY(!detect.contains("error"));

        const QJsonObject read = one(runCli(port + QStringList{"read", "-o", file}));
        const QJsonObject settings = read["settings"].toObject();
        QCOMPARE(settings["inputClass"].toInt(), 1);
        QCOMPARE(settings["inputClassName"].toString(), QString("voltage"));
        QCOMPARE(settings["unitsCode"].toInt(), 35);
        QCOMPARE(settings["unitsName"].toString(), QString("psi"));
        // The alarm is scaled before it is printed: 12345 in the meter becomes the number 12.345.
        // In the same way 150 becomes 1.5 and 75 becomes 0.75 below.
        QCOMPARE(settings["alarmHigh"].toDouble(), 12.345);
        QVERIFY(settings["alarmHighOn"].isBool());
        QCOMPARE(settings["alarmLowOn"].toBool(), true);
        QCOMPARE(settings["voltRangeLow"].toDouble(), 1.5);
        QCOMPARE(settings["deadband"].toDouble(), 0.75);
        QCOMPARE(settings["talkInterval"].toInt(), 1);
        // The keys depend on the input class: a meter set to voltage does not report a current
        // range.
        QVERIFY(!settings.contains("currRangeLow"));
        QCOMPARE(read["saved"].toString(), file);
        QVERIFY(read["summary"].toArray().contains(QString("Engineering Units = psi")));

        // The same meter goes back to factory settings while the file still holds the voltage
        // ones, which gives the diff something to report and the later write something to change.
        m->setState(sim::MeterState{});
        const QJsonObject diff = one(runCli(port + QStringList{"diff", file}));
        QCOMPARE(diff["status"].toInt(), 1);
        const QJsonArray differences = diff["differences"].toArray();
        QVERIFY(!differences.isEmpty());
        const QJsonObject first = differences[0].toObject();
        // The input class comes first in the list: 0 in the factory meter against 1 in the file.
        QCOMPARE(first["field"].toString(), QString("inputClass"));
        QCOMPARE(first["meter"].toInt(), 0);
        QCOMPARE(first["file"].toInt(), 1);
        // A field named by diff must also be a key of read's settings, so a script can look up one
        // in the other.
        for (const QJsonValue &d : differences)
            QVERIFY2(settings.contains(d.toObject()["field"].toString()), qPrintable(d.toObject()["field"].toString()));

        const QJsonObject write = one(runCli(port + QStringList{"write", file}));
        QCOMPARE(write["status"].toInt(), 0);
        // keys() returns sorted names, so this compares which settings are present, regardless of
        // the order in which they were printed.
        QCOMPARE(write["settings"].toObject().keys(), settings.keys());
        QCOMPARE(write["settings"].toObject()["alarmHigh"].toDouble(), 12.345);
        // A whole write is 12 commands. The tests on window commands and on failed writes rely on
        // the same count.
        QCOMPARE(write["written"].toArray().size(), 12);
        QVERIFY(write["notWritten"].toArray().isEmpty());
        QVERIFY(write["differences"].toArray().isEmpty());

        const QJsonObject talk = one(runCli(port + QStringList{"talk", "5"}));
        QCOMPARE(talk["talkInterval"].toInt(), 5);
        QCOMPARE(talk["status"].toInt(), 0);

        // A failure's words are English in the JSON, whatever people read.
        const QJsonObject absent = one(runCli({"--json", "--port", "/dev/quillspan-absent-port", "detect"}));
        QCOMPARE(absent["error"].toString().toStdString(), comms::PortErrorText(comms::kPortNoDevice, texts::English));
    }

    // Why a file or an address is refused, and where a history breaks: in
    // the user's language for people, in English in the JSON.  Run under C
    // (the plain suite) and under de_DE (its own entry).
    void reasonsInTwoLanguages_data()
    {
        QTest::addColumn<QStringList>("args"); // FILE stands for the file below
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key"); // where the JSON holds the reason
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");

        // The port does not exist, yet the rows using these arguments expect the file's fault to
        // be reported. That holds only if the file is checked before the port is opened.
        const QStringList write{"--port", "/dev/quillspan-absent-port", "write", "FILE"};
        QByteArray values;
        for (int i = 0; i < 17; ++i)
            values += i == 1 ? "300\n" : "0\n";
        QTest::newRow("value outside its field")
            << write << values << "error"
            << "value 2 (units code) on line 2 is 300, outside 0 to 255"
            << "Wert 2 (Einheitencode) in Zeile 2 ist 300, außerhalb von 0 bis 255";
        QTest::newRow("cut short") << write << values.chopped(1) << "error"
                                   << "no line end after the last value: the file may be cut short"
                                   << "kein Zeilenende nach dem letzten Wert: die Datei ist vielleicht abgeschnitten";
        QTest::newRow("too few values") << write << QByteArray("1\n2\n3\n") << "error"
                                        << "holds 3 of the 17 values"
                                        << "enthält 3 der 17 Werte";
        // This row needs no file, so its contents are empty and the body writes none. The address
        // has a host but no port number and is refused for its form.
        QTest::newRow("device server address")
            << QStringList{"--port", "rfc2217://meters.example", "detect"} << QByteArray() << "error"
            << "rfc2217://meters.example: needs HOST:PORT"
            << "rfc2217://meters.example: braucht HOST:PORT";
        QTest::newRow("history") << QStringList{"history", "verify", "FILE"}
                                 << QByteArray("{\"previousSha256\":\"00\"}\n") << "problem"
                                 << "line 1 does not begin the history: records before it were removed"
                                 << "Zeile 1 beginnt den Verlauf nicht: Einträge davor wurden entfernt";
    }

    void reasonsInTwoLanguages()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const QString path = dir_.filePath("reason.qsf");
        if (!file.isEmpty())
            QVERIFY(!writeText(path, file).isEmpty());
        // The anchors limit the replacement to an argument that is exactly FILE, leaving longer
        // arguments that contain the word alone.
        args.replaceInStrings(QRegularExpression("^FILE$"), path);

        // The expected language follows the locale the test process runs under, so the same rows
        // serve both the plain run and the German one.
        const bool inGerman = QLocale::system().language() == QLocale::German;
        const CliResult shown = runCli(args);
        // The streams are joined because the rows do not all report in the same place; what
        // matters here is the wording.
        QVERIFY2((shown.out + shown.err).contains(inGerman ? german : english), qPrintable(shown.out + shown.err));

        const CliResult json = runCli(QStringList{"--json"} + args);
        const QList<QJsonObject> objects = json.json();
        QCOMPARE(objects.size(), 1);
        // English is expected here under either locale, so programs reading the JSON can depend on
        // the words.
        QVERIFY2(objects[0][key].toString().contains(english), qPrintable(objects[0][key].toString()));
    }

    // The window and the command line put the same bytes on the wire.
    void sameCommandsAsTheWindow()
    {
        auto windowMeter = testing::startMeter(650);
        QVERIFY(windowMeter);
        QVERIFY(testing::loadWindow());
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), 0);
        // Model and mounting are filled in by hand in place of a detection, so the window sends no
        // VR and its record holds just the commands of the write.
        testing::session().connection.meter.deviceModel = 6;
        testing::session().connection.meter.panelMount = 1;
        SetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, 2);
        // Class 2 is DC current, which is why the current range controls are filled below. The
        // class is applied to the session here, before the other values are entered.
        editor::window::ApplyInputClass(testing::session(), 2);
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 17.125);
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_LOW, -3.5);
        SetCtrlVal(testing::panels().inputPage, INPUT_HIGH_ALARM_ON, 1);
        SetCtrlVal(testing::panels().inputPage, INPUT_IRANGE_LOW, 4.0);
        SetCtrlVal(testing::panels().inputPage, INPUT_IRANGE_HIGH, 20.0);
        SetCtrlVal(testing::panels().inputPage, INPUT_SCALE_HIGH, 250.5);
        SetCtrlVal(testing::panels().inputPage, INPUT_DEADBAND, 0.5);
        testing::PopupRecorder popups;
        // The button's callback is called directly with a commit event, as if the user had pressed
        // Set.
        device::window::InputSet(testing::panels().inputPage, INPUT_SET, EVENT_COMMIT, &testing::session(), 0, 0);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        // The record is copied, and the file saved from the window's model, while the window and
        // its session are still open. Both sides then send from the same values.
        const Commands fromWindow = windowMeter->received();
        const QString file = dir_.filePath("window.qsf");
        QVERIFY(files::WriteSettingsFile(file.toStdString(), testing::session().model.Array()));
        testing::closeWindow();

        auto cliMeter = meter(650);
        QVERIFY(cliMeter);
        const CliResult r = runCli({"--port", deviceOf(cliMeter), "write", file});
        QCOMPARE(r.status, 0);
        const Commands fromCli = cliMeter->received();
        // The command line detects and reads first, and reads back after.
        QCOMPARE(fromCli.front(), std::string("VR"));
        QCOMPARE(fromCli[1], std::string("CK"));
        QCOMPARE(fromCli.back(), std::string("CK"));
        // Without the leading VR and CK and the final CK, the command line's record must equal the
        // window's in content and order: 15 commands less 3 leaves 12.
        QCOMPARE(Commands(fromCli.begin() + 2, fromCli.end() - 1), fromWindow);
        // Guards the comparison above, which two empty lists would also pass.
        QCOMPARE(fromWindow.size(), size_t(12));
    }

    void talkAndDefaults()
    {
        auto m = meter(650);
        QVERIFY(m);
        CliResult r = runCli({"--port", deviceOf(m), "talk", "5"});
        QCOMPARE(r.status, 0);
        // An interval of 5 goes to the meter as TIS10, after the VR that identifies it.
        QCOMPARE(m->received(), (Commands{"VR", "TIS10"}));
        // Clears the record so that the next comparison sees the commands of the second run alone.
        m->clearReceived();
        r = runCli({"--port", deviceOf(m), "defaults", "--yes"});
        QCOMPARE(r.status, 0);
        // After DEF the settings are read back with CK, the command that read uses too.
        QCOMPARE(m->received(), (Commands{"VR", "DEF", "CK"}));
        QVERIFY(r.out.contains("Factory defaults restored OK!"));
    }

    // Every failure in words, said once, in text and in JSON.
    void failuresHaveWords_data()
    {
        QTest::addColumn<QString>("reply"); // to the first command; empty: none, the device is absent
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // The status separates two kinds of failure: 3 when a proper frame arrives but does not
        // hold the answer, as with NAK in the next row, and 4 when there is no usable frame or no
        // port at all.
        QTest::newRow("empty reply") << "%\r" << 4 << "The meter sent an empty reply.";
        QTest::newRow("no version") << "%NAK\r" << 3 << "Response error from QX-2700";
        QTest::newRow("no frame") << "abcdefgh\r" << 4 << "No frame start or end received from the meter.";
        QTest::newRow("no device") << "" << 4 << "The serial port does not exist";
    }
    void failuresHaveWords()
    {
        QFETCH(QString, reply);
        QFETCH(int, status);
        QFETCH(QString, says);
        auto m = meter(650);
        QVERIFY(m);
        // An empty reply stands for an absent device, so that row uses a path that does not exist
        // and leaves the started meter unused.
        const QString device = reply.isEmpty() ? "/dev/quillspan-absent" : deviceOf(m);
        for (const bool json : {false, true}) {
            // The prepared reply serves one command, so it is set again for the second run.
            m->setNextReply(reply.toStdString());
            const CliResult r =
                runCli(QStringList{"--port", device, "read"} + (json ? QStringList{"--json"} : QStringList{}));
            QCOMPARE(r.status, status);
            // Counted over both streams together, so a message printed on stdout and repeated on
            // stderr fails the test.
            QCOMPARE((r.out + r.err).count(says), 1);
            if (json) {
                QCOMPARE(r.json().size(), 1);
                QVERIFY2(r.json()[0]["error"].toString().startsWith(says), qPrintable(r.out));
                QCOMPARE(r.json()[0]["status"].toInt(), status);
            } else {
                QVERIFY2(r.out.contains("error: " + says), qPrintable(r.out));
            }
        }
    }

    // A write that fails names the command and says what was written.
    void failedWriteNamesTheCommand_data()
    {
        QTest::addColumn<QString>("after"); // the command after which the meter fails
        QTest::addColumn<int>("fault");     // sim::Fault of the next command
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("written");
        // The fault strikes AVL, the command after AVH. The write carries on after a missing
        // acknowledgement: 11 commands are written, 1 is unconfirmed and none is left unsent.
        QTest::newRow("not acknowledged")
            << "AVH" << int(sim::Fault::MissingTag) << 3
            << "Configuration incomplete or failed! Not acknowledged: AVL (alarm low)" << 11;
        // Here the connection is lost at R1H and the write must stop: 8 commands are written, 1 is
        // unconfirmed and the remaining 3 of the 12 are listed as not written.
        QTest::newRow("hung up")
            << "R1L" << int(sim::Fault::HangUp) << 4
            << "The serial port was disconnected while in use. No reply to R1H (voltage range high)." << 8;
    }
    void failedWriteNamesTheCommand()
    {
        QFETCH(QString, after);
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(QString, says);
        QFETCH(int, written);
        const QString file = voltageFile();
        QVERIFY(!file.isEmpty());
        // The callback needs the meter, but the options holding the callback must exist before the
        // meter does. It therefore captures this pointer by reference, and the pointer is filled
        // in once the meter has started and before the command line sends anything.
        sim::MeterSimulator *self = nullptr;
        sim::Options options;
        // Matching the start of the command is enough, as the value to be set follows the name.
        // The fault is armed for one command, so the command that triggers it is still answered
        // normally.
        options.onCommand = [&](const std::string &command) {
            if (QString::fromStdString(command).startsWith(after))
                self->setFault(sim::Fault(fault), 1);
        };
        auto m = testing::startSimMeter(650, options);
        QVERIFY(m);
        self = m.get();
        const CliResult r = runCli({"--json", "--port", deviceOf(m), "write", file});
        QCOMPARE(r.status, status);
        const QJsonObject o = r.json().value(0);
        QVERIFY2(o["error"].toString().startsWith(says), qPrintable(r.out));
        QCOMPARE(o["written"].toArray().size(), written);
        QCOMPARE(o["unconfirmed"].toArray().size(), 1);
        // The three lists together must account for the whole write, so no command is dropped from
        // the report or left out because of the failure.
        QCOMPARE(o["written"].toArray().size() + o["unconfirmed"].toArray().size() + o["notWritten"].toArray().size(),
                 12);
    }

    // Reading into a file that cannot be written: read, then refused with
    // its own words and status.
    void readIntoUnwritablePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such folder") << "/nonexistent/a.qsf"
                                        << "could not be saved to /nonexistent/a.qsf: ";
        // /dev/full exists and can be opened, so this row needs the check on the kind of file; the
        // path in the row before fails because its folder is missing.
        QTest::newRow("a device") << "/dev/full"
                                  << "could not be saved to /dev/full: it is not a plain file";
    }
    void readIntoUnwritablePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, says);
        auto m = meter(650);
        QVERIFY(m);
        const CliResult r = runCli({"--port", deviceOf(m), "read", "-o", path});
        // Saving fails after the meter has been read, so the summary is still printed and the
        // error follows on a line of its own. Status 5 tells this apart from a failed reading,
        // which gives 3 or 4.
        QCOMPARE(r.status, 5);
        QVERIFY2(r.out.contains("Input Type = Thermocouple"), qPrintable(r.out));
        QVERIFY2(r.out.contains("\nerror: the meter was read, but its settings " + says), qPrintable(r.out));
        // The reason, in words.
        QVERIFY2(r.out.contains(QRegularExpression("could not be saved to \\S+: \\S")), qPrintable(r.out));
        QCOMPARE(m->received(), (Commands{"VR", "CK"}));
    }

    // A result that cannot be written is an error of its own, never a
    // success; the meter's run is whole, and a closed stdout never becomes
    // the port (the summary would go to the meter).
    void lostOutputIsAnError_data()
    {
        // An empty name means that the program is started with stdout closed. /dev/full accepts
        // the open but fails writes with "No space left", while a closed stdout gives "Bad file
        // descriptor".
        QTest::addColumn<QString>("stdoutTo");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::addColumn<Commands>("sent");
        QTest::newRow("JSON to a full disk")
            << "/dev/full" << QStringList{"--json", "detect"} << "No space left" << Commands{"VR"};
        QTest::newRow("read, stdout closed")
            << "" << QStringList{"read"} << "Bad file descriptor" << Commands{"VR", "CK"};
        QTest::newRow("help to a full disk") << "/dev/full" << QStringList{"--help"} << "No space left" << Commands{};
        // The refusal alone would end with status 2. As its JSON cannot be delivered, the lost
        // output decides and the status is 7.
        QTest::newRow("refusal, stdout closed")
            << "" << QStringList{"--json", "fly"} << "Bad file descriptor" << Commands{};
    }
    void lostOutputIsAnError()
    {
        QFETCH(QString, stdoutTo);
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        QFETCH(Commands, sent);
        auto m = meter(650);
        QVERIFY(m);
        // -1 asks for a closed stdout. A newly opened file gets the lowest free descriptor, so
        // with stdout closed the serial port could land on descriptor 1 and receive whatever is
        // printed.
        const int out = stdoutTo.isEmpty() ? -1 : ::open(qPrintable(stdoutTo), O_WRONLY | O_CLOEXEC);
        QVERIFY(stdoutTo.isEmpty() || out >= 0);
        const CliResult r = testing::runCliOnStdout(QStringList{"--port", deviceOf(m)} + args, out);
        if (out >= 0)
            ::close(out);
        QCOMPARE(r.status, 7);
        QVERIFY2(r.err.contains("quillspan-cli: output lost: stdout cannot be written (" + says), qPrintable(r.err));
        // The full list of commands is compared: a lost result neither cuts the exchange with the
        // meter short nor adds printed text to it.
        QCOMPARE(m->received(), sent);
    }

    void silentMeterTimesOut()
    {
        auto m = meter(650);
        QVERIFY(m);
        // A meter that stops answering ends that meter's run after the time-out.
        m->setFault(sim::Fault::NoReply);
        QElapsedTimer t;
        t.start();
        // The process gets 20 seconds, more than the 12 allowed below, so a run that is merely too
        // slow can still finish and be reported by the elapsed-time check.
        const CliResult r = runCli({"--port", deviceOf(m), "read"}, 20000);
        QCOMPARE(r.status, 4);
        // The output is compared whole, so nothing but the error may be printed when no settings
        // were received.
        QCOMPARE(r.out, QString("error: Timeout: the meter did not answer in time.\n"));
        QVERIFY(t.elapsed() < 12000);
    }
};

// Supplies main(), which creates the application object and runs the test slots. The moc include
// below it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(CliTest)
#include "test_cli.moc"
