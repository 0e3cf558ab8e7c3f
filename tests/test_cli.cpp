// quillspan-cli as a technician runs it, against simulated meters on ptys.
#include "support/WindowFixture.h"

#include "comms/ProgramLink.h"
#include "device/ConfigWrite.h"
#include "device/DeviceState.h"
#include "device/WriteSequence.h"
#include "editor/DeviceSettings.h"
#include "editor/InputPage.h"
#include "editor/SettingsArray.h"
#include "files/SettingsFileIO.h"
#include "shell/ControlNames.h"
#include "shell/ProgramState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;
using Commands = std::vector<std::string>;

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

Result cli(const QStringList &args, int timeoutMs = 30000)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/quillspan-cli", args);
    p.waitForFinished(timeoutMs);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

std::unique_ptr<sim::MeterSimulator> meter(int version = 650)
{
    sim::Options options;
    options.versionTimes100 = version;
    auto m = std::make_unique<sim::MeterSimulator>(options);
    return m->start() ? std::move(m) : nullptr;
}

QString dev(const std::unique_ptr<sim::MeterSimulator> &m)
{
    return QString::fromStdString(m->devicePath());
}

} // namespace

class CliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void badArgumentsTouchNoMeter_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("no command") << QStringList{} << "no command";
        QTest::newRow("unknown command") << QStringList{"fly"} << "unknown command fly";
        QTest::newRow("unknown option") << QStringList{"--fast", "detect"} << "unknown option --fast";
        QTest::newRow("reset unconfirmed") << QStringList{"defaults"} << "--yes";
        QTest::newRow("talk too long") << QStringList{"talk", "256"} << "0 to 255";
        QTest::newRow("talk no number") << QStringList{"talk", "5s"} << "0 to 255";
        QTest::newRow("write without file") << QStringList{"write"} << "FILE.qsf";
        QTest::newRow("missing file") << QStringList{"write", "/nonexistent/a.qsf"} << "not a readable";
        QTest::newRow("bad baud") << QStringList{"--baud", "fast", "detect"} << "--baud";
    }
    void badArgumentsTouchNoMeter()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        auto m = meter();
        QVERIFY(m);
        const Result r = cli(QStringList{"--port", dev(m)} + args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY(m->received().empty());
    }

    void helpExplainsEveryCommand()
    {
        const Result r = cli({"--help"});
        QCOMPARE(r.status, 0);
        for (const char *c : {"detect", "read", "write", "diff", "talk", "defaults", "--json", "--com", "Examples"})
            QVERIFY2(r.out.contains(c), c);
    }

    // Read one meter into a file, write it to another, compare: the same.
    void readWriteDiffAcrossMeters()
    {
        auto a = meter(650), b = meter(650);
        QVERIFY(a && b);
        sim::MeterState s;
        s.inputClass = 1;
        s.decimalIndex = 2;
        s.alarmHigh = 12345;
        s.lowAlarmOn = 1;
        s.voltRangeLow = 150;
        s.voltScaleHigh = 2500;
        s.deadband = 75;
        s.unitsCode = 35;
        a->setState(s);
        const QString file = dir_.filePath("a.qsf");
        Result r = cli({"--port", dev(a), "read", "-o", file});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains("Input Type = DC Voltage"));
        QVERIFY(r.out.contains("Engineering Units = psi"));
        QVERIFY(r.out.contains("Alalrm High = 12.345 - Enabled: no"));

        r = cli({"--port", dev(b), "diff", file});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.contains("alarm high: meter 100.000, file 12.345"));

        r = cli({"--port", dev(b), "write", file});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("no differences"), qPrintable(r.out));
        r = cli({"--port", dev(b), "--json", "diff", file});
        QCOMPARE(r.status, 0);
        const QJsonArray runs = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].toObject()["differences"].toArray().size(), 0);
        QCOMPARE(runs[0].toObject()["panelMount"].toBool(), true);
    }

    // The window and the command line put the same bytes on the wire.
    void sameCommandsAsTheWindow()
    {
        auto windowMeter = testing::startMeter(650);
        QVERIFY(windowMeter);
        QVERIFY(testing::loadWindow());
        QCOMPARE(comms::OpenPort(1, 9600), 0);
        device::deviceModel = 6;
        device::panelMount = 1;
        SetCtrlIndex(inputPage, INPUT_CLASS_RING, 2);
        editor::ApplyInputClass(2);
        SetCtrlVal(inputPage, INPUT_ALARM_HIGH, 17.125);
        SetCtrlVal(inputPage, INPUT_ALARM_LOW, -3.5);
        SetCtrlVal(inputPage, INPUT_HIGH_ALARM_ON, 1);
        SetCtrlVal(inputPage, INPUT_IRANGE_LOW, 4.0);
        SetCtrlVal(inputPage, INPUT_IRANGE_HIGH, 20.0);
        SetCtrlVal(inputPage, INPUT_SCALE_HIGH, 250.5);
        SetCtrlVal(inputPage, INPUT_DEADBAND, 0.5);
        testing::PopupRecorder popups;
        device::InputSet(inputPage, INPUT_SET, EVENT_COMMIT, nullptr, 0, 0);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        const Commands fromWindow = windowMeter->received();
        const QString file = dir_.filePath("window.qsf");
        QVERIFY(files::WriteSettingsFile(file.toStdString(), editor::settingsArray));
        testing::closeWindow();

        auto cliMeter = meter(650);
        QVERIFY(cliMeter);
        const Result r = cli({"--port", dev(cliMeter), "write", file});
        QCOMPARE(r.status, 0);
        const Commands fromCli = cliMeter->received();
        // The command line detects and reads first, and reads back after.
        QCOMPARE(fromCli.front(), std::string("VR"));
        QCOMPARE(fromCli[1], std::string("CK"));
        QCOMPARE(fromCli.back(), std::string("CK"));
        QCOMPARE(Commands(fromCli.begin() + 2, fromCli.end() - 1), fromWindow);
        QCOMPARE(fromWindow.size(), size_t(12));
    }

    void severalMetersEachReported()
    {
        auto a = meter(650), b = meter(420);
        QVERIFY(a && b);
        const Result r = cli({"--port", dev(a), "--port", "/dev/quillspan-absent", "--port", dev(b), "detect"});
        QCOMPARE(r.status, 4);
        QVERIFY(r.out.contains(dev(a) + ":\n  Found QX-2700 (Panel Mount) version 6.50"));
        QVERIFY(r.out.contains(dev(b) + ":\n  Found QX-2700 version 4.20"));
        QVERIFY(r.out.contains("/dev/quillspan-absent:\n  error: The serial port does not exist"));
    }

    void talkAndDefaults()
    {
        auto m = meter(650);
        QVERIFY(m);
        Result r = cli({"--port", dev(m), "talk", "5"});
        QCOMPARE(r.status, 0);
        QCOMPARE(m->received(), (Commands{"VR", "TIS10"}));
        m->clearReceived();
        r = cli({"--port", dev(m), "defaults", "--yes"});
        QCOMPARE(r.status, 0);
        QCOMPARE(m->received(), (Commands{"VR", "DEF", "CK"}));
        QVERIFY(r.out.contains("Factory defaults restored OK!"));
    }

    void incompleteAndSilentMeters()
    {
        auto m = meter(650);
        QVERIFY(m);
        m->setNextReply("%NAK\r");
        Result r = cli({"--port", dev(m), "detect"});
        QCOMPARE(r.status, 3);
        // A meter that stops answering ends that meter's run after the time-out.
        m->setFault(sim::Fault::NoReply);
        QElapsedTimer t;
        t.start();
        r = cli({"--port", dev(m), "read"}, 20000);
        QCOMPARE(r.status, 4);
        QVERIFY(r.err.contains("Timeout"));
        QVERIFY(t.elapsed() < 12000);
    }
};

QTEST_MAIN(CliTest)
#include "test_cli.moc"
