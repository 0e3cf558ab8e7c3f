// SPDX-License-Identifier: MIT
// quillspan-cli on a rack of simulated meters at once: a silent or failing
// meter costs no other, results come as each meter finishes, --jobs limits
// the meters served together, and SIGINT/SIGTERM stop a write cleanly.
#include "support/CliProcess.h"

#include "editor/SettingsArray.h"
#include "files/ChangeHistory.h"
#include "files/SettingsFileIO.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using testing::CliResult;
using testing::deviceOf;
using testing::runCli;
using testing::startSimMeter;
using Meter = std::unique_ptr<sim::MeterSimulator>;

namespace {

// What the write tests send: a voltage meter's settings, far from the factory's.
editor::SettingsArray voltageFile()
{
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
    s.talkInterval = 1;
    return editor::SettingsToArray(s);
}

// The meter's own settings once the voltage file is written to it (a
// standard meter has no deadband).
bool holdsVoltageFile(const sim::MeterSimulator &m, bool panelMount = true)
{
    const sim::MeterState s = m.state();
    return s.inputClass == 1 && s.unitsCode == 35 && s.decimalIndex == 2 && s.alarmHigh == 12345 && s.lowAlarmOn == 1 &&
           s.voltRangeLow == 150 && s.voltScaleHigh == 2500 && (s.deadband == 75) == panelMount;
}

QStringList portsOf(const std::vector<Meter *> &meters)
{
    QStringList args;
    for (Meter *m : meters)
        args << "--port" << deviceOf(*m);
    return args;
}

QJsonObject reportFor(const QList<QJsonObject> &reports, const Meter &m)
{
    for (const QJsonObject &o : reports)
        if (o["port"].toString() == deviceOf(m))
            return o;
    return {};
}

} // namespace

class CliRackTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString file_;

private slots:
    void initTestCase()
    {
        file_ = dir_.filePath("voltage.qsf");
        QVERIFY(files::WriteSettingsFile(file_.toStdString(), voltageFile()));
    }

    // Two silent meters first in line: the answering ones are done and
    // printed before the silent ones' time-out, and the two time-outs run
    // side by side.
    void silentMeterDelaysNoOther()
    {
        Meter quiet1 = startSimMeter(), quiet2 = startSimMeter(), a = startSimMeter(), b = startSimMeter(420);
        QVERIFY(quiet1 && quiet2 && a && b);
        quiet1->setFault(sim::Fault::NoReply);
        quiet2->setFault(sim::Fault::NoReply);
        const CliResult r =
            runCli(QStringList{"--json"} + portsOf({&quiet1, &quiet2, &a, &b}) + QStringList{"write", file_});
        QCOMPARE(r.status, 4);
        const auto reports = r.json();
        QCOMPARE(reports.size(), 4);
        const QStringList answering{deviceOf(a), deviceOf(b)};
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(answering.contains(reports[i]["port"].toString()), qPrintable(r.out));
            QCOMPARE(reports[i]["status"].toInt(), 0);
            // The read time-out is 5 s.
            QVERIFY2(r.lines[i].first < 5000, qPrintable(QString::number(r.lines[i].first)));
        }
        for (int i = 2; i < 4; ++i) {
            QCOMPARE(reports[i]["status"].toInt(), 4);
            QCOMPARE(reports[i]["error"].toString(), QString("Timeout: the meter did not answer in time."));
        }
        // One after the other they would take 10 s.
        QVERIFY2(r.lines.last().first < 10000, qPrintable(QString::number(r.lines.last().first)));
        QVERIFY(holdsVoltageFile(*a) && holdsVoltageFile(*b, false));
    }

    // A meter that hangs up mid-write: the others are written, read back and
    // reported in full, and the file is as it was.
    void oneFailureLeavesOthersIntact()
    {
        sim::MeterSimulator *failing = nullptr;
        sim::Options options;
        options.onCommand = [&](const std::string &command) {
            if (command.rfind("AVL", 0) == 0)
                failing->setFault(sim::Fault::HangUp, 1);
        };
        Meter a = startSimMeter(), b = startSimMeter(650, options), c = startSimMeter();
        QVERIFY(a && b && c);
        failing = b.get();
        QFile f(file_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        const CliResult r = runCli(QStringList{"--json"} + portsOf({&a, &b, &c}) + QStringList{"write", file_});
        QCOMPARE(r.status, 4);
        const auto reports = r.json();
        QCOMPARE(reports.size(), 3);
        for (const Meter *m : {&a, &c}) {
            const QJsonObject o = reportFor(reports, *m);
            QCOMPARE(o["status"].toInt(), 0);
            QCOMPARE(o["written"].toArray().size(), 12);
            QVERIFY(o["differences"].toArray().isEmpty());
            QCOMPARE(o["settings"].toObject()["alarmHigh"].toDouble(), 12.345);
            QVERIFY(holdsVoltageFile(**m));
        }
        const QJsonObject failed = reportFor(reports, b);
        QCOMPARE(failed["status"].toInt(), 4);
        QVERIFY2(failed["error"].toString().contains("No reply to LAVE (alarm low enabled)"), qPrintable(r.out));
        QCOMPARE(failed["notWritten"].toArray().size(), 6);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Text: one block per meter under its port, never interleaved.
    void textBlocksPerMeter()
    {
        Meter a = startSimMeter(650), b = startSimMeter(420);
        QVERIFY(a && b);
        const CliResult r = runCli(portsOf({&a}) + QStringList{"--port", "/dev/quillspan-absent"} + portsOf({&b}) +
                                   QStringList{"read"});
        QCOMPARE(r.status, 4);
        QVERIFY(r.out.contains(deviceOf(a) + ":\n  Found QX-2700 (Panel Mount) version 6.50\n  Input Type = "));
        QVERIFY(r.out.contains(deviceOf(b) + ":\n  Found QX-2700 version 4.20\n  Input Type = "));
        QVERIFY(r.out.contains("/dev/quillspan-absent:\n  error: The serial port does not exist"));
        // Every line is a heading or belongs to the block above it.
        int headings = 0;
        for (const auto &line : r.lines) {
            if (!line.second.startsWith("  "))
                ++headings;
        }
        QCOMPARE(headings, 3);
        QCOMPARE(r.out.count("Talk Time Interval"), 2);
    }

    // --jobs 1: one meter after the other; by default, all at once.
    void jobsLimitsMetersAtOnce_data()
    {
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("default") << QStringList{} << true;
        QTest::newRow("--jobs 1") << QStringList{"--jobs", "1"} << false;
        QTest::newRow("--jobs=2") << QStringList{"--jobs=2"} << true;
    }
    void jobsLimitsMetersAtOnce()
    {
        QFETCH(QStringList, jobs);
        QFETCH(bool, overlap);
        using Clock = std::chrono::steady_clock;
        std::mutex mutex;
        Clock::time_point firstOf[2], lastOf[2];
        bool seen[2] = {false, false};
        auto recorder = [&](int meter) {
            sim::Options options;
            options.onCommand = [&, meter](const std::string &) {
                const std::lock_guard lock(mutex);
                lastOf[meter] = Clock::now();
                if (!seen[meter])
                    firstOf[meter] = lastOf[meter];
                seen[meter] = true;
            };
            return options;
        };
        Meter a = startSimMeter(650, recorder(0)), b = startSimMeter(650, recorder(1));
        QVERIFY(a && b);
        const CliResult r = runCli(jobs + portsOf({&a, &b}) + QStringList{"write", file_});
        QCOMPARE(r.status, 0);
        const std::lock_guard lock(mutex);
        const bool together = firstOf[1] < lastOf[0] && firstOf[0] < lastOf[1];
        QCOMPARE(together, overlap);
    }

    // The first signal: the exchange in flight ends, nothing more is sent,
    // and each meter says what was written; the meter not yet started is
    // left alone.
    void signalStopsTheWrite_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("json");
        QTest::newRow("SIGINT, JSON") << SIGINT << true;
        QTest::newRow("SIGTERM, text") << SIGTERM << false;
    }
    void signalStopsTheWrite()
    {
        QFETCH(int, signal);
        QFETCH(bool, json);
        std::atomic<qint64> pid{0};
        sim::Options options;
        options.onCommand = [&](const std::string &command) {
            if (command.rfind("DPV", 0) == 0 && pid > 0)
                ::kill(pid_t(pid.load()), signal);
        };
        Meter a = startSimMeter(650, options), later = startSimMeter();
        QVERIFY(a && later);
        const CliResult r = runCli((json ? QStringList{"--json"} : QStringList{}) + QStringList{"--jobs", "1"} +
                                       portsOf({&a, &later}) + QStringList{"write", file_},
                                   30000, &pid);
        QCOMPARE(r.status, 6);
        // VR, CK, then the write up to the exchange in flight when the
        // signal was taken (DPV, or one after it when the program was slow to
        // be scheduled), and no read-back: the report must match what the
        // meter got, whenever the signal landed.
        const auto received = a->received();
        QVERIFY2(received.size() >= 5 && received.size() < 14, qPrintable(QString::number(received.size())));
        QVERIFY(received.back() != "CK");
        const int sent = int(received.size()) - 2;
        QVERIFY(later->received().empty());
        if (json) {
            const auto reports = r.json();
            QCOMPARE(reports.size(), 2);
            const QJsonObject o = reportFor(reports, a);
            QCOMPARE(o["status"].toInt(), 6);
            QCOMPARE(o["interrupted"].toBool(), true);
            QCOMPARE(o["written"].toArray().size(), sent);
            QCOMPARE(o["written"].toArray()[2].toString(), QString("decimalPoint"));
            QCOMPARE(o["notWritten"].toArray().size(), 12 - sent);
            QCOMPARE(o["notWritten"].toArray().last().toString(), QString("scaleHigh"));
            const QJsonObject l = reportFor(reports, later);
            QCOMPARE(l["status"].toInt(), 6);
            QVERIFY2(l["error"].toString().contains("nothing was sent"), qPrintable(r.out));
        } else {
            QVERIFY2(
                r.out.contains(QString("error: interrupted: %1 of 12 settings written, nothing more sent").arg(sent)),
                qPrintable(r.out));
            QVERIFY2(r.out.contains("  written: input class, units code, decimal point"), qPrintable(r.out));
            QVERIFY2(r.out.contains("  not written: ") && r.out.contains("scaling high\n"), qPrintable(r.out));
            QVERIFY2(r.out.contains(deviceOf(later) + ":\n  error: interrupted before this meter was started"),
                     qPrintable(r.out));
        }
    }

    // Output closed before the first result (`| head -0`): no meter's write
    // is cut short, each is recorded, and the status says output was lost.
    // One meter after the other, the first result's failure comes before
    // the second meter is touched.
    void closedPipeCutsNoWriteShort()
    {
        Meter a = startSimMeter(), b = startSimMeter(), c = startSimMeter();
        QVERIFY(a && b && c);
        const QByteArray data = dir_.filePath("closed-pipe-data").toUtf8();
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data);
        int ends[2];
        QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
        ::close(ends[0]); // nobody reads
        const CliResult r = testing::runCliOnStdout(
            QStringList{"--jobs", "1"} + portsOf({&a, &b, &c}) + QStringList{"write", file_}, ends[1]);
        ::close(ends[1]);
        const auto records = files::LastChangeRecords(10);
        qputenv("XDG_DATA_HOME", oldData);
        QVERIFY2(!r.crashed, "killed by SIGPIPE");
        QCOMPARE(r.status, 7);
        QVERIFY2(r.err.contains("output lost: stdout cannot be written (Broken pipe)"), qPrintable(r.err));
        for (Meter *m : {&a, &b, &c}) {
            QVERIFY(holdsVoltageFile(**m));
            QCOMPARE((*m)->received().size(), size_t(15)); // VR, CK, 12 settings, the read-back
        }
        QCOMPARE(records.size(), size_t(3));
        for (const auto &record : records)
            QCOMPARE(record.outcome, std::string("Configuration OK!"));
    }

    // A second signal ends it at once, without waiting out the exchange in
    // flight to a silent meter.
    void secondSignalEndsAtOnce()
    {
        using Clock = std::chrono::steady_clock;
        std::atomic<qint64> pid{0};
        std::atomic<Clock::rep> firstSignal{0}; // set on the meter's thread
        sim::Options options;
        options.onCommand = [&](const std::string &) {
            if (pid <= 0)
                return;
            firstSignal = Clock::now().time_since_epoch().count();
            ::kill(pid_t(pid.load()), SIGINT);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            ::kill(pid_t(pid.load()), SIGINT);
        };
        Meter quiet = startSimMeter(650, options);
        QVERIFY(quiet);
        quiet->setFault(sim::Fault::NoReply);
        const CliResult r = runCli({"--port", deviceOf(quiet), "write", file_}, 30000, &pid);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                              Clock::now() - Clock::time_point(Clock::duration(firstSignal.load())))
                              .count();
        QVERIFY(r.crashed);
        QVERIFY2(r.err.contains("a second signal ends at once"), qPrintable(r.err));
        QCOMPARE(quiet->received(), std::vector<std::string>{"VR"});
        // Alive after the first signal, waiting out the exchange in flight;
        // gone at the second, long before that exchange's 5 s time-out.
        QVERIFY2(took >= 1000 && took < 4000, qPrintable(QString::number(took)));
    }
};

QTEST_MAIN(CliRackTest)
#include "test_cli_rack.moc"
