// SPDX-License-Identifier: MIT
// What a technician looks at after a change, against the simulated meter:
// "Compare with meter...", the traffic log, the history of changes (from
// the window and from quillspan-cli) and the printed report.
#include "support/CliProcess.h"
#include "support/WindowFixture.h"

#include "calibration/window/CalProcedures.h"
#include "comms/CommandSet.h"
#include "comms/TrafficLog.h"
#include "device/WriteSequence.h"
#include "device/window/ConfigWrite.h"
#include "device/window/MeterCommands.h"
#include "device/window/StatusRead.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "editor/window/PageNames.h"
#include "files/ChangeHistory.h"
#include "files/DataFileOpen.h"
#include "files/HistoryChain.h"
#include "files/SettingsFileIO.h"
#include "files/UserData.h"
#include "files/window/CompareWithMeter.h"
#include "files/window/Report.h"
#include "shell/app/ProgramSettings.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/TrafficLogSwitch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace shell::runtime;

using namespace shell::window;
using Commands = std::vector<std::string>;

// Drives the program's callbacks and its command line tool against a simulated meter, then checks
// what a change leaves behind: popups, status line, traffic log, history file and printed report.
// Most window tests begin with startRead(), which starts the simulator, opens its port, reads the
// meter once and forgets the commands received so far, so later looks at received() see the test's
// own traffic. The tests share one session and one temporary data folder, found through
// XDG_DATA_HOME. init() clears the history and log out of that folder before each test, and
// cleanup() undoes what a test changed in the session and environment. A window test that also
// runs the command line tool closes the session's port first.
Q_DECLARE_METATYPE(Commands)

namespace {

// Calls the callback directly with a commit event and the shared session as its data, so its
// effects can be checked on the next line. It carries no control value: a test sets the control
// first and the callback reads it from there.
int press(CtrlCallback cb, int panel, int control)
{
    return cb(panel, control, EVENT_COMMIT, &testing::session(), 0, 0);
}

// A file that cannot be opened gives an empty list, just like an empty file, so a check on the
// number of lines fails cleanly. Empty parts are skipped, so the final line end does not count as
// a line and neither do blank lines.
QStringList fileLines(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A missing file has size 0 here. A check of `> 0` therefore also proves that the file exists,
// while an upper limit alone would pass without one.
qint64 sizeOf(const std::string &path)
{
    return QFileInfo(QString::fromStdString(path)).size();
}

// Keeps standard output only. Where the exit status or stderr matters, call testing::runCli
// directly.
QString cli(const QStringList &args)
{
    return testing::runCli(args).out;
}

// Answers the file dialog with `path`, confirmations with yes.
struct SaveAs {
    explicit SaveAs(const std::string &path)
    {
        // The path is captured by value, so the responder does not depend on the caller's string
        // staying alive.
        SetPopupResponder([path](const PopupCall &call) {
            if (call.kind != PopupCall::FileSelect)
                return 1;
            *call.path = path;
            return VAL_NEW_FILE_SELECTED;
        });
    }
    // Installs an empty responder, not the one that was set before. Keep the object in a block of
    // its own when later steps need other answers.
    ~SaveAs() { SetPopupResponder({}); }
};

// Should the code under test wait on one of the FIFOs `paths`, frees it
// every `ms` by opening them both ways for a moment, so that a test of
// never waiting fails instead of hanging.  The test must finish well
// within `ms`.
class FifoRescue {
public:
    explicit FifoRescue(std::vector<std::string> paths, int ms = 5000)
        : paths_(std::move(paths)), thread_([this, ms] { watch(ms); })
    {}
    ~FifoRescue()
    {
        {
            // The flag is set under the mutex so the watcher cannot test it, find it false and
            // then miss the notification before it starts to wait.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        // The thread uses the members of this object, so it has to end before they are destroyed.
        thread_.join();
    }
    // Read from the test's thread without the mutex while the watcher may be writing, hence the
    // atomic. Ask at the end of the test, when all that might have waited is done.
    bool wasNeeded() const { return needed_; }

private:
    // wait_for returns false only when `ms` has passed with `done_` still false, so each pass of
    // the loop is one rescue. With the default, the first comes after 5 seconds; a test that ends
    // sooner leaves `needed_` false.
    void watch(int ms)
    {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; })) {
            needed_ = true;
            std::vector<int> open;
            // Opening a FIFO for reading and writing provides both ends at once, so a thread stuck
            // opening either end gets its partner, and on Linux this open does not itself wait. A
            // path that cannot be opened gives -1, which the closing loop skips.
            for (const std::string &path : paths_)
                open.push_back(::open(path.c_str(), O_RDWR | O_NONBLOCK));
            // Holds the ends open for up to 200 ms so the stuck thread has time to get through its
            // open. The end of the test cuts this short, and the descriptors are closed either
            // way.
            wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; });
            for (int fd : open)
                if (fd >= 0)
                    ::close(fd);
        }
    }

    const std::vector<std::string> paths_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> needed_{false};
    // Declared last so it is constructed last: watch() starts running at once and uses the mutex,
    // the condition variable and both flags, which must exist by then.
    std::thread thread_;
};

// TrafficLog is handed the function that opens its files; this one goes through
// files::OpenLogFile, so the rotation test works on real files.
std::unique_ptr<comms::LogFile> appendingOpener(const std::string &path)
{
    return files::OpenLogFile(path);
}

// A record's line as the history holds it.
std::string recordLine(const std::string &port, const std::string &outcome, int commands = 1)
{
    // The same command is repeated `commands` times, so a test can make a record too large by its
    // port, its outcome or its number of commands. The encoded text brings its own line end, which
    // lets callers join records as they are.
    return files::EncodeChangeRecord(files::RecordFor(files::kTalkIntervalSet, port, 6.5f,
                                                      std::vector<std::string>(size_t(commands), "TIS10"), outcome));
}

// Appends and creates the file if needed, but does not create its folder. The result is false if
// the open fails or fewer bytes than asked are taken. The file is closed on return, so the caller
// can read it back straight away.
bool writeAll(const std::string &path, const std::string &text)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::WriteOnly | QIODevice::Append) &&
           f.write(text.data(), qint64(text.size())) == qint64(text.size());
}

} // namespace

// Qt Test runs init() and cleanup() around each test, and around each row of a test that has a
// `_data` function, so rows do not see each other's history or log.
class ChangeTrailTest : public QObject {
    Q_OBJECT
    QTemporaryDir data_; // the user's data folder for this suite
    // A member rather than a local, so cleanup() can close the window first and stop the simulator
    // afterwards, even when a failed check leaves the test early.
    std::unique_ptr<sim::MeterSimulator> meter_;

    // A panel-mount meter on port 1, detected and read: its factory settings
    // (thermocouple, alarm high 100.000) are on the page and known.
    void startRead()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        QCOMPARE(testing::session().connection.link.OpenDevice(meter_->devicePath(), 9600), 0);
        // Fills in by hand what detection would find out, so no detection command is sent. The
        // history tests expect these values back as "QX-2700 (Panel Mount)" and "6.50".
        testing::session().connection.meter.deviceModel = 6;
        testing::session().connection.meter.panelMount = 1;
        testing::session().connection.meter.meterVersion = 6.5f;
        testing::PopupRecorder quiet;
        QVERIFY(device::window::ReadStatus(testing::session()));
        // Drops the command of the read just made. Without this, each exact comparison with
        // received() would find an extra "CK" at the front.
        meter_->clearReceived();
    }

    // A configuration file holding the meter's settings but `alarmHigh`.
    std::string fileWithAlarmHigh(float alarmHigh)
    {
        // Works on a copy, so the model keeps the alarm of 100.000 that was read and only the file
        // differs.
        editor::DeviceSettings s = testing::session().model.Settings();
        s.alarmHigh = alarmHigh;
        const std::string path = data_.filePath("bench.qsf").toStdString();
        if (!files::WriteSettingsFile(path, editor::SettingsToArray(s)))
            return {}; // the test using it fails on the missing file
        return path;
    }

private slots:
    // Runs before the first init(), which already removes files at the paths derived from this
    // variable. Set any later, those removals would hit the real data folder of whoever runs the
    // suite.
    void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
    void init()
    {
        // Tests count records and log lines exactly, so nothing may carry over. Removal also
        // unlinks a FIFO, which the pipe tests need: mkfifo fails when the name already exists,
        // and one of them runs once per row.
        QFile::remove(QString::fromStdString(files::HistoryPath()));
        QFile::remove(QString::fromStdString(files::UserDataPath(files::kTrafficLogName)));
    }
    void cleanup()
    {
        // Puts the folder back after the test that points it at a plain file, so the next init()
        // clears the right place.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        // The session outlives each test, so a log left on would go on recording in the next one.
        // Clearing the option alone is not enough; it has to be applied to the connection.
        testing::session().options.logToFile = 0;
        ApplyTrafficLogSetting(testing::session().connection, testing::panels(),
                               testing::session().options.logToFile != 0);
        // The window goes before the simulator, so the meter is still there while the session
        // closes.
        testing::closeWindow();
        meter_.reset();
    }

    // ---- compare with the meter --------------------------------------

    void compareFindsAChangedAlarm()
    {
        startRead();
        // Three different alarms are in play: 100.000 in the meter, 150.500 in the file and 222 on
        // the page. The message must name the first two, which shows that the comparison uses a
        // fresh reading and not the page.
        const std::string file = fileWithAlarmHigh(150.5f);
        SetCtrlVal(testing::panels().configPage, CONFIG_FILE_NAME, file);
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 222.0); // an edit not yet written
        testing::PopupRecorder popups;
        press(files::window::ConfigCompare, testing::panels().configPage, CONFIG_COMPARE);
        // One query and nothing else: comparing reads the meter and sends it no setting.
        QCOMPARE(meter_->received(), Commands{"CK"});
        QCOMPARE(popups.calls.size(), size_t(1));
        const QStringList lines = QString::fromStdString(popups.calls[0].message).split('\n');
        // What the meter does not report for its class is named, not passed over.
        QCOMPARE(lines.mid(2), (QStringList{"alarm high: meter 100.000, file 150.500",
                                            "not compared: voltage range low, voltage range high, current range low, "
                                            "current range high, scaling low, scaling high (the meter reports them "
                                            "only for another input class)"}));
        // The fields listed as not compared do not count as differences, so the total is 1.
        QCOMPARE(testing::statusText(), std::string("The meter differs from the file in 1 field."));
        double shown = 0;
        GetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, &shown);
        QCOMPARE(shown, 222.0); // the page keeps what it showed
        QVERIFY(!testing::inputLocked(testing::panels().configPage));

        // The command line says the same, from the same comparison.
        testing::session().connection.link.CloseCom();
        const QString diff =
            cli({"--port", QString::fromStdString(meter_->devicePath()), "diff", QString::fromStdString(file)});
        QCOMPARE(diff.trimmed().split('\n').mid(1), lines.mid(2)); // after the detection line

        // Once the meter holds the file, nothing differs.
        sim::MeterState m = meter_->state();
        // The simulator holds the alarm in thousandths: 150.5 in the file is 150500 here.
        m.alarmHigh = 150500;
        meter_->setState(m);
        // The port was closed for the command line run, so the window's link has to be opened
        // again before the next comparison.
        QCOMPARE(testing::session().connection.link.OpenDevice(meter_->devicePath(), 9600), 0);
        press(files::window::ConfigCompare, testing::panels().configPage, CONFIG_COMPARE);
        // The recorder still holds the first popup, so the new one is the last in the list.
        QCOMPARE(QString::fromStdString(popups.calls.back().message).split('\n').mid(2, 1),
                 QStringList{"no differences"});
        QCOMPARE(testing::statusText(), std::string("The meter holds the file's settings."));
    }

    // With no file name on the page the callback stops before it touches the port: no command
    // reaches the meter, no popup opens, and the status line alone gives the reason.
    void compareNeedsAFile()
    {
        startRead();
        testing::PopupRecorder popups;
        press(files::window::ConfigCompare, testing::panels().configPage, CONFIG_COMPARE);
        QVERIFY(meter_->received().empty());
        QVERIFY(popups.calls.empty());
        QCOMPARE(testing::statusText(), std::string("Load or save a configuration file first."));
    }

    // ---- traffic log --------------------------------------------------

    void logHoldsEveryExchange()
    {
        startRead();
        testing::PopupRecorder popups;
        // Setting the control and running its callback are two steps; the callback takes the new
        // state from the control, so the order matters.
        SetCtrlVal(testing::panels().portPage, PORT_LOG, 1);
        press(LogCheck, testing::panels().portPage, PORT_LOG);
        QCOMPARE(testing::session().options.logToFile, 1);
        QVERIFY(testing::session().connection.trafficLog);

        QVERIFY(device::window::ReadStatus(testing::session()));
        // Shortens the wait for the reply that will not come, so the failing read costs 0.3
        // seconds.
        testing::session().connection.link.Timing().readTimeout = 0.3;
        meter_->setFault(sim::Fault::NoReply, 1);
        QVERIFY(!device::window::ReadStatus(testing::session()));
        // The log is written by a thread of its own, so its lines must be flushed before the file
        // is read.
        testing::session().connection.trafficLog->flush();

        const QStringList lines = fileLines(files::UserDataPath(files::kTrafficLogName));
        // Two exchanges of two lines each: the good read gives "sent" and "received", the
        // unanswered one "sent" and "error".
        QCOMPARE(lines.size(), 4);
        const QString port = QString::fromStdString(meter_->devicePath());
        const QRegularExpression form(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (\S+) (sent|received|error) (.*)$)");
        QStringList kinds, texts;
        for (const QString &line : lines) {
            const auto m = form.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            QCOMPARE(m.captured(1), port);
            kinds << m.captured(2);
            texts << m.captured(3);
            // The file is decoded as Latin-1, one character for each byte, so this checks the raw
            // bytes: control and non-ASCII bytes from the line must appear escaped.
            for (QChar c : line)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0x7E, qPrintable(line));
        }
        QCOMPARE(kinds, (QStringList{"sent", "received", "sent", "error"}));
        // The log holds a backslash and the letter r here, not a carriage return.
        QCOMPARE(texts[0], QString("CK\\r"));
        QVERIFY(texts[1].contains("IP:0") && texts[1].contains("HALI:"));
        QCOMPARE(texts[3], QString("Timeout: the meter did not answer in time."));

        // Switched off, nothing more is written; the switch is kept as LOGTF.
        shell::app::SaveProgramSettings(testing::panels(), testing::session().options);
        QCOMPARE(
            QSettings(QString::fromStdString(testing::settingsFile()), QSettings::IniFormat).value("LOGTF").toInt(), 1);
        SetCtrlVal(testing::panels().portPage, PORT_LOG, 0);
        press(LogCheck, testing::panels().portPage, PORT_LOG);
        // With the log object gone its file is complete, so the count further down needs no flush.
        QVERIFY(!testing::session().connection.trafficLog);
        // The fault covered one command and this read must succeed, so the meter is given a longer
        // time to answer again.
        testing::session().connection.link.Timing().readTimeout = 5.0;
        QVERIFY(device::window::ReadStatus(testing::session()));
        QCOMPARE(fileLines(files::UserDataPath(files::kTrafficLogName)).size(), 4);
    }

    // LOGTF set at start-up: the switch shows it and the log runs from the
    // first exchange, the detection.
    void logSwitchIsKeptAcrossRuns()
    {
        // startRead() is not used here because it skips detection, and detection is the very
        // exchange that must be in the log.
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        {
            // The inner block closes the file, and so writes it out, before the window is loaded
            // and the settings are read.
            QFile settings(QString::fromStdString(testing::settingsFile()));
            QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            settings.write("[General]\nCOM=1\nBAUD=9600\nLOGTF=1\nHIST=0\nNOINTRO=1\n");
        }
        QVERIFY(testing::loadWindow(false));
        testing::PopupRecorder quiet;
        shell::app::FinishStartup(testing::session());
        int shown = 0;
        GetCtrlVal(testing::panels().portPage, PORT_LOG, &shown);
        QCOMPARE(shown, 1);
        QVERIFY(testing::session().connection.trafficLog);
        testing::session().connection.trafficLog->flush();
        const QStringList lines = fileLines(files::UserDataPath(files::kTrafficLogName));
        QVERIFY(!lines.isEmpty());
        // The first line must be the detection command. A log opened only after detection would
        // start with something else.
        QVERIFY2(lines[0].endsWith(" sent VR\\r"), qPrintable(lines[0]));
    }

    void logRotatesAtItsLimit()
    {
        startRead();
        // Nothing here creates the "rotating" folder, so opening the log has to.
        const std::string path = data_.filePath("rotating/traffic.log").toStdString();
        constexpr int kLimit = 400;
        {
            comms::TrafficLog log(path, appendingOpener, kLimit);
            testing::session().connection.link.AddObserver(log);
            // Thirty exchanges give 60 lines, each with a time stamp of 23 characters alone: at
            // least 1380 bytes, more than two files of 400 can hold. The log therefore rotates
            // more than once, which gives the check for a missing ".2" its meaning.
            for (int i = 0; i < 30; ++i) {
                std::ignore = testing::session().connection.link.SendCommand(comms::CMD_VR, 0); // the read checks it
                QVERIFY(testing::session().connection.link.ReadReply());
            }
            // The link refers to the log as an observer, so it must let go before the log is
            // destroyed at the end of the block.
            testing::session().connection.link.RemoveObserver(log);
        } // written out
        QVERIFY(sizeOf(path) > 0);
        QVERIFY(sizeOf(path) <= kLimit);
        QVERIFY(sizeOf(path + ".1") > 0);
        QVERIFY(sizeOf(path + ".1") <= kLimit);
        QVERIFY(!QFile::exists(QString::fromStdString(path + ".2")));
        // Taking the last line needs a list that is not empty, which the size check above has made
        // sure of.
        QVERIFY(fileLines(path).last().contains(" received ")); // the newest line is in the file
    }

    void printableText()
    {
        // The length is passed along, so the zero byte does not end the text. Carriage return and
        // line feed get their short escapes, other unprintable bytes two hex digits, as in \x00
        // and \xFF. A backslash is doubled, so an escape in the log cannot be confused with the
        // same characters sent literally.
        const unsigned char bytes[] = {'V', 'R', 0x00, '\r', '\n', 0xFF, '\\', 0x7F};
        QCOMPARE(comms::PrintableText(bytes, int(sizeof bytes)), std::string("VR\\x00\\r\\n\\xFF\\\\\\x7F"));
    }

    // ---- history of changes -------------------------------------------

    void everyChangeLeavesOneRecord_data()
    {
        // `operation` picks the button in the test's switch and `answer` is the reply to its
        // confirmation, 0 for no. An empty `name` means that no record may be left.
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("write") << 0 << 1 << files::kConfigurationWrite << "Configuration OK!";
        QTest::newRow("cancelled write") << 0 << 0 << ""
                                         << "";
        QTest::newRow("talk interval") << 1 << 1 << files::kTalkIntervalSet << "Talk time set OK!";
        QTest::newRow("factory reset") << 2 << 1 << files::kFactoryReset << "Factory defaults restored OK!";
        QTest::newRow("calibration") << 3 << 1 << files::kCalibration << "TC point Calibrated at 1180!";
        QTest::newRow("calibration of no point") << 4 << 1 << ""
                                                 << "";
    }
    void everyChangeLeavesOneRecord()
    {
        QFETCH(int, operation);
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        startRead();
        testing::PopupRecorder popups;
        popups.confirmAnswer = answer;
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 150.5);
        SetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, 5);
        switch (operation) {
        case 0: press(device::window::InputSet, testing::panels().inputPage, INPUT_SET); break;
        case 1: press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET); break;
        case 2: press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS); break;
        case 3: press(calibration::window::CalRecord, testing::panels().calPage, CAL_TC_CALIBRATE); break;
        case 4:
            testing::session().calibration.points.tcPointIndex = 7; // sends nothing
            press(calibration::window::CalRecord, testing::panels().calPage, CAL_TC_CALIBRATE);
            break;
        }
        // The limit is well above the one record expected, so a surplus record shows up in the
        // count instead of being cut off.
        const auto records = files::LastChangeRecords(100);
        if (name.isEmpty()) {
            QVERIFY(records.empty());
            return;
        }
        QCOMPARE(records.size(), size_t(1));
        const files::ChangeRecord &r = records[0];
        QCOMPARE(QString::fromStdString(r.operation), name);
        QCOMPARE(r.port, meter_->devicePath());
        QCOMPARE(r.meter, std::string("QX-2700 (Panel Mount)"));
        QCOMPARE(r.version, std::string("6.50"));
        // startRead() cleared the simulator's list, so both sides hold just the commands of this
        // change, in the order they were sent.
        QCOMPARE(r.sent, meter_->received());
        QCOMPARE(QString::fromStdString(r.outcome), outcome);
        // The pattern is left open at its end because the time may be followed by an offset from
        // UTC, such as "+01:00".
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})")
                    .match(QString::fromStdString(r.time))
                    .hasMatch());
        if (operation == 0) {
            // Before and after for each field sent; only the set point changed.
            QCOMPARE(r.values.size(), r.sent.size());
            for (const auto &v : r.values) {
                // Checks both directions at once: the alarm must differ, and a field that was sent
                // unchanged must not.
                QVERIFY2(v.differs() == (v.field == "alarm high"), v.field.c_str());
                if (v.field == "alarm high") {
                    QCOMPARE(v.meter, std::string("100.000"));
                    QCOMPARE(v.other, std::string("150.500"));
                }
            }
        } else {
            QVERIFY(r.values.empty());
        }
    }

    // A write that stops at a missing reply records what went out, and only
    // the fields it got to.
    void stoppedWriteRecordsWhatWentOut()
    {
        startRead();
        testing::PopupRecorder popups;
        testing::session().connection.link.Timing().readTimeout = 0.3;
        meter_->setFault(sim::Fault::NoReply, 1); // for the first command
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        const auto records = files::LastChangeRecords(100);
        QCOMPARE(records.size(), size_t(1));
        // The fault hits the first command only, so a second one would have been answered. A
        // single entry shows that the write really stopped at the timeout.
        QCOMPARE(records[0].sent, Commands{"IP0"});
        QCOMPARE(records[0].values.size(), size_t(1));
        QCOMPARE(records[0].outcome, std::string("Timeout: the meter did not answer in time."));
    }

    void commandLineWritesTheSameRecords()
    {
        startRead();
        const std::string file = fileWithAlarmHigh(150.5f);
        // Frees the serial port for the separate program, which opens it by the same path.
        testing::session().connection.link.CloseCom();
        const QString port = QString::fromStdString(meter_->devicePath());
        cli({"--port", port, "write", QString::fromStdString(file)});
        cli({"--port", port, "talk", "5"});
        // Records come oldest first: the write is at 0, the talk interval at 1.
        const auto records = files::LastChangeRecords(100);
        QCOMPARE(records.size(), size_t(2));
        const files::ChangeRecord &w = records[0];
        QCOMPARE(w.operation, std::string(files::kConfigurationWrite));
        QCOMPARE(w.port, meter_->devicePath());
        QCOMPARE(w.meter, std::string("QX-2700 (Panel Mount)"));
        QCOMPARE(w.version, std::string("6.50"));
        // One command for each field, in the order of the write: nine in all, the same number
        // other tests here expect from the window's write. The alarm is the changed one, and goes
        // out with three decimals.
        QCOMPARE(w.sent, (Commands{"IP0", "EU1", "DPT0", "ATH150.500", "ATL0.000", "LATD", "HATD", "AOD1.00", "TOF0"}));
        QCOMPARE(w.outcome, std::string("Configuration OK!"));
        QCOMPARE(w.values.size(), w.sent.size());
        for (const auto &v : w.values)
            QVERIFY2(v.differs() == (v.field == "alarm high"), v.field.c_str());
        QCOMPARE(records[1].operation, std::string(files::kTalkIntervalSet));
        // A talk interval of 5 seconds goes out as TIS10.
        QCOMPARE(records[1].sent, Commands{"TIS10"});
        QCOMPARE(records[1].outcome, std::string("Talk time set OK!"));
    }

    // Meters served at once append whole records, never parts of two.
    void recordsFromSeveralMetersAtOnce()
    {
        const std::string path = data_.filePath("parallel.jsonl").toStdString();
        constexpr int kEach = 200;
        // Holds the path by reference, which is sound because both threads are joined before this
        // function goes on.
        auto writer = [&path](const char *port) {
            for (int i = 0; i < kEach; ++i)
                files::AppendChangeRecord(files::RecordFor(files::kTalkIntervalSet, port, 6.5f,
                                                           {"TIS" + std::to_string(i)}, std::string(500, 'x')),
                                          path);
        };
        std::thread a(writer, "/dev/ttyUSB0"), b(writer, "/dev/ttyUSB1");
        a.join();
        b.join();
        // 2 x 200 lines: a record lost, or broken by another's line end, would change the count.
        QCOMPARE(fileLines(path).size(), 2 * kEach);
        QFile whole(QString::fromStdString(path));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // The line count alone would not notice two writers that both linked to the same
        // predecessor; the chain check does. So reading the last record and appending the new one
        // must happen as one step between writers.
        QVERIFY(files::CheckHistoryChain(whole.readAll()).whole); // each chained to the one before it
        QCOMPARE(files::LastChangeRecords(10 * kEach, path).size(), size_t(2 * kEach));
        // A damaged line is passed over; the count is of the latest records.
        files::AppendChangeRecord(files::RecordFor(files::kFactoryReset, "/dev/ttyUSB2", 4.2f, {"DEF"}, "done"), path);
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::Append));
        // Two kinds of damage: a line that is not complete JSON, and one that is valid JSON but an
        // array instead of a record.
        file.write("{\"operation\": \"half a rec\n[1, 2]\n");
        file.close();
        // The two damaged lines come last in the file but use up none of the limit of 2, so the
        // result is the factory reset and the record before it.
        const auto last = files::LastChangeRecords(2, path);
        QCOMPARE(last.size(), size_t(2));
        QCOMPARE(last[1].port, std::string("/dev/ttyUSB2"));
        QCOMPARE(last[1].meter, std::string("QX-2700"));
        QCOMPARE(last[1].version, std::string("4.20"));
    }

    // The text of a history: what is written reads back field for field; the
    // last line needs no line end; damaged lines are passed over and do not
    // count.
    void historyTextReadsBack()
    {
        files::ChangeRecord w =
            files::RecordFor(files::kConfigurationWrite, "/dev/ttyS0", 6.5f, {"IP1", "AVH150.5"}, "Configuration OK!",
                             {{"alarm high", "100", "150.5"}, {"units", "", "V"}});
        w.time = "2026-12-15T09:00:00.000+01:00";
        // The outcome holds quotes and a line end. Both must be escaped, since a raw line end
        // would split the record into two lines.
        const files::ChangeRecord t = files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS1", 0, {"TIS10"}, "\"ok\"\n");
        // Between the two records stand a broken line, an empty array and a blank line; none of
        // them may appear in the result or use up the limit.
        std::string text = files::EncodeChangeRecord(w) + "{\"half\n[]\n\n" + files::EncodeChangeRecord(t);
        text.pop_back(); // cut after the last record
        const auto all = files::DecodeChangeRecords(text, 10);
        QCOMPARE(all.size(), size_t(2));
        // Comparing the encoded text covers each stored field at once, the fixed time included.
        QCOMPARE(files::EncodeChangeRecord(all[0]), files::EncodeChangeRecord(w));
        QCOMPARE(all[0].values[0].meter, std::string("100"));
        QCOMPARE(all[0].values[1].meter, std::string());
        QCOMPARE(all[1].outcome, std::string("\"ok\"\n"));
        // A limit of 1 keeps the latest record, not the first one found.
        const auto last = files::DecodeChangeRecords(text, 1);
        QCOMPARE(last.size(), size_t(1));
        QCOMPARE(last[0].port, std::string("/dev/ttyS1"));
        QVERIFY(files::DecodeChangeRecords(text, 0).empty());
    }

    // What a hostile history holds beyond what the report shows is passed
    // over, and only the history's end is read.
    void hostileHistoryCostsAMoment()
    {
        const std::string path = data_.filePath("hostile.jsonl").toStdString();
        const std::string first = recordLine("/dev/ttyS0", "first"), last = recordLine("/dev/ttyS1", "last");
        // Four bad lines lie between the good ones: an outcome of 2 MB, a port of 5000 characters,
        // 100 commands, and a record cut after 100 characters. The cut also takes off the line
        // end, so one is added to keep the last record on a line of its own.
        const std::string text = first + recordLine("/dev/ttyS9", std::string(2 * 1024 * 1024, 'x')) +
                                 recordLine(std::string(5000, 'p'), "long port") +
                                 recordLine("/dev/ttyS9", "many", 100) +
                                 recordLine("/dev/ttyS9", std::string(4096, 'y')).substr(0, 100) + "\n" + last;
        QVERIFY(writeAll(path, text));
        // Reading from the file and decoding the text in memory must pass over the same lines.
        for (const auto &records : {files::LastChangeRecords(20, path), files::DecodeChangeRecords(text, 20)}) {
            QCOMPARE(records.size(), size_t(2));
            QCOMPARE(records[0].outcome, std::string("first"));
            QCOMPARE(records[1].outcome, std::string("last"));
        }

        // Gigabytes without a line end (a hole: no disk space) before the
        // last two records.
        const std::string sparse = data_.filePath("sparse.jsonl").toStdString();
        {
            QFile f(QString::fromStdString(sparse));
            // 2 << 30 is 2147483648 bytes, one more than a 32-bit int can hold, hence the qint64.
            // Resizing writes no data, so the file takes up next to no space.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(2) << 30));
        }
        // The leading line end closes the gigabytes of zeros as one line; otherwise they would run
        // into the first record.
        QVERIFY(writeAll(sparse, "\n" + first + last));
        QElapsedTimer clock;
        // Timed from after the file is built, so the limit of one second applies to the reading
        // alone.
        clock.start();
        const auto tail = files::LastChangeRecords(20, sparse);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(tail.size(), size_t(2));
        QCOMPARE(tail[1].outcome, std::string("last"));
        QFile::remove(QString::fromStdString(sparse));
    }

    // With nowhere to keep the log and the history, the write goes on.
    void unwritableDataFolderChangesNothing()
    {
        // A plain file where the data folder should be makes each path below it fail with "Not a
        // directory". Unlike missing write permission, this also holds for a user with root
        // rights.
        QFile blocker(data_.filePath("not a folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
        startRead();
        testing::PopupRecorder popups;
        SetCtrlVal(testing::panels().portPage, PORT_LOG, 1);
        press(LogCheck, testing::panels().portPage, PORT_LOG);
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 150.5);
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        // A log object exists although its file cannot be opened, and flushing it must still
        // return.
        testing::session().connection.trafficLog->flush();
        // The outcome, then that the history lacks it.
        QCOMPARE(testing::statusText(),
                 "Configuration OK! Not recorded in the history: " + files::HistoryPath() + ": Not a directory.");
        QCOMPARE(meter_->received().size(), size_t(9));
        QCOMPARE(popups.calls.size(), size_t(1)); // the question only
        // The function reports the failure by its result, without a window or a meter involved.
        QVERIFY(!files::AppendChangeRecord(files::RecordFor(files::kCalibration, "p", 6.5f, {"TCL"}, "x"),
                                           blocker.fileName().toStdString() + "/history.jsonl"));
    }

    // A FIFO in place of the history and the traffic log: nothing waits on
    // it, the write, the report and the log switch go on, and the status
    // line says why each file was passed over.
    void namedPipesInTheDataFolder()
    {
        startRead();
        const std::string history = files::HistoryPath();
        const std::string log = files::UserDataPath(files::kTrafficLogName);
        // No record has been written yet in this test, so the folder may not exist, and mkfifo
        // does not create it.
        QVERIFY(QDir().mkpath(QFileInfo(QString::fromStdString(history)).absolutePath()));
        QVERIFY(::mkfifo(history.c_str(), 0600) == 0);
        QVERIFY(::mkfifo(log.c_str(), 0600) == 0);
        // Started before the first step that could wait and kept to the end of the test, so it
        // covers the log, the write and the report.
        const FifoRescue rescue({history, log});
        testing::PopupRecorder popups;

        SetCtrlVal(testing::panels().portPage, PORT_LOG, 1);
        press(LogCheck, testing::panels().portPage, PORT_LOG);
        QCOMPARE(testing::statusText(), "The traffic log is not written: " + log + " is not a plain file.");

        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 150.5);
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(),
                 "Configuration OK! Not recorded in the history: " + history + " is not a plain file.");
        // All nine commands of the write reached the meter although neither file could be used.
        QCOMPARE(meter_->received().size(), size_t(9));

        const std::string pdf = data_.filePath("fifo report.pdf").toStdString();
        {
            const SaveAs answer(pdf);
            press(files::window::ConfigReport, testing::panels().configPage, CONFIG_REPORT);
        }
        QCOMPARE(testing::statusText(),
                 "Report saved to " + pdf + " without the history: " + history + " is not a plain file.");

        SetCtrlVal(testing::panels().portPage, PORT_LOG, 0);
        press(LogCheck, testing::panels().portPage, PORT_LOG); // waits for the log's thread
        QVERIFY(!testing::session().connection.trafficLog);
        // If a step had waited, the rescue would have freed it and the checks above could still
        // pass. This one tells the two cases apart.
        QVERIFY2(!rescue.wasNeeded(), "waited on a named pipe");
    }

    // The same on the command line, with a reader on the FIFO or none: the
    // talk interval is set, the program ends, stderr says why.
    void commandLineWithAPipeForHistory_data()
    {
        QTest::addColumn<bool>("reader");
        // The two cases differ for a program that opens the FIFO for writing without waiting: with
        // no reader the open fails, with one it succeeds. The file must be turned down in both.
        QTest::newRow("nobody reads") << false;
        QTest::newRow("a reader waits") << true;
    }
    void commandLineWithAPipeForHistory()
    {
        QFETCH(bool, reader);
        auto m = testing::startSimMeter();
        QVERIFY(m);
        const std::string history = files::HistoryPath();
        QVERIFY(QDir().mkpath(QFileInfo(QString::fromStdString(history)).absolutePath()));
        QVERIFY(::mkfifo(history.c_str(), 0600) == 0);
        // Opening the read end with O_NONBLOCK returns at once even though nobody has the write
        // end open.
        const int readEnd = reader ? ::open(history.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        const testing::CliResult r = testing::runCli({"--port", testing::deviceOf(m), "talk", "5"}, 10000);
        // The talk interval was set, so the program reports success; the missing record is only a
        // message on stderr.
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains(
                     QString::fromStdString(": not recorded in the history: " + history + " is not a plain file\n")),
                 qPrintable(r.err));
        QCOMPARE(m->received(), (Commands{"VR", "TIS10"}));
        if (readEnd >= 0) {
            char byte = 0;
            // With no writer left, an empty pipe reads as 0 bytes; a record put into it would give
            // 1.
            QCOMPARE(::read(readEnd, &byte, 1), ssize_t(0)); // nothing went into the pipe
            ::close(readEnd);
        }
    }

    // ---- report -------------------------------------------------------

    void reportIsAPdf()
    {
        startRead();
        {
            // Confines the recorder to the change, so that SaveAs answers the popups of the
            // report.
            testing::PopupRecorder popups;
            SetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, 5);
            press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET);
        }
        const std::string path = data_.filePath("work order 17.pdf").toStdString();
        {
            const SaveAs answer(path);
            press(files::window::ConfigReport, testing::panels().configPage, CONFIG_REPORT);
        }
        QCOMPARE(testing::statusText(), "Report saved to " + path);
        QFile pdf(QString::fromStdString(path));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // A floor on the size, so that a header with hardly any content does not pass.
        QVERIFY(bytes.size() > 1000);

        // What it shows: the summary, the meter, the records, escaped.
        files::window::ReportContent c;
        c.meter = "QX-2700 (Panel Mount) version 6.50 on /dev/ttyUSB0";
        c.summary = testing::summaryLines();
        c.changes = files::LastChangeRecords(files::window::kReportChanges);
        // Added at the end of a list that runs from oldest to newest, so it counts as the newest.
        // Its port and outcome hold the characters that HTML gives a meaning to.
        c.changes.push_back(files::RecordFor(files::kCalibration, "/dev/<odd>", 6.5f, {"TCL"}, "a & b"));
        // The content is checked in the HTML, where the wording can be searched directly, rather
        // than in the bytes of the PDF.
        const QString html = QString::fromStdString(files::window::ReportHtml(c));
        QVERIFY(html.contains("Talk Time Interval = 5 seconds"));
        QVERIFY(html.contains("QX-2700 (Panel Mount) version 6.50 on /dev/ttyUSB0"));
        QVERIFY(html.contains("Talk time set OK!"));
        QVERIFY(html.contains("/dev/&lt;odd&gt;") && html.contains("a &amp; b"));
        QVERIFY(html.indexOf("a &amp; b") < html.indexOf("Talk time set OK!")); // newest first
    }

    // The report prints the settled settings the model holds, not whatever
    // the summary box happens to show.
    void reportSummaryIsTheModels()
    {
        startRead();
        const std::vector<std::string> settled = testing::summaryLines();
        // Makes sure there is something to compare; two empty summaries would also be equal.
        QVERIFY(settled.size() > 3);
        ResetTextBox(testing::panels().configPage, CONFIG_SUMMARY, "typed over by hand");
        std::string historyProblem;
        QCOMPARE(files::window::CurrentReport(testing::session(), &historyProblem).summary, settled);
    }

    // The report's table names codes as the page does and writes numbers in
    // the reader's locale; the history keeps codes and C numbers.
    void reportNamesCodes()
    {
        QVERIFY(testing::loadWindow());
        files::window::ReportContent c;
        // The names of the codes come from the input page, so a window is needed here but no
        // meter.
        c.names = editor::window::PageNames(testing::panels().inputPage);
        // A fixed locale, so the expected decimal comma does not depend on the machine: 100.000 in
        // the record becomes 100,000 in the report.
        c.locale = QLocale(QLocale::German, QLocale::Germany);
        c.changes.push_back(files::RecordFor(files::kConfigurationWrite, "/dev/ttyS0", 6.5f, {"IP2"},
                                             "Configuration OK!",
                                             {{"input class", "1", "2"},
                                              {"units code", "35", "14"},
                                              {"decimal point", "2", "3"},
                                              {"alarm high", "100.000", "150.500"},
                                              {"alarm low enabled", "off", "on"},
                                              {"talk time", "5", "6"}}));
        const QString html = QString::fromStdString(files::window::ReportHtml(c));
        // Each row is matched with its cell tags, so a short value such as 5 cannot be found by
        // chance elsewhere in the page. "talk time" is not a field of the input page, so its
        // values stay as they were stored.
        for (const char *row :
             {"<td>input class</td><td>DC Voltage</td><td>DC Current</td>",
              "<td>units code</td><td>psi</td><td>mA</td>", "<td>decimal point</td><td>x.xx</td><td>x.xxx</td>",
              "<td>alarm high</td><td>100,000</td><td>150,500</td>",
              "<td>alarm low enabled</td><td>off</td><td>on</td>",
              "<td>talk time</td><td>5</td><td>6</td>"}) // no field of ours: as stored
            QVERIFY2(html.contains(QString::fromUtf8(row)), qPrintable(html));
    }

    // A record with a field of 2 MB in the history: the report passes over
    // it and the window is held for a moment only.
    void reportOverAHostileHistory()
    {
        startRead();
        // writeAll() does not create folders, and no change has been recorded yet that would have.
        QVERIFY(QDir().mkpath(QFileInfo(QString::fromStdString(files::HistoryPath())).absolutePath()));
        QVERIFY(writeAll(files::HistoryPath(), recordLine("/dev/ttyS0", "kept") +
                                                   recordLine("/dev/ttyS0", std::string(2 * 1024 * 1024, 'x'))));
        const std::string path = data_.filePath("hostile.pdf").toStdString();
        QElapsedTimer clock;
        // Covers the whole callback, reading the history and writing the PDF, since the window
        // does not respond until it returns.
        clock.start();
        {
            const SaveAs answer(path);
            press(files::window::ConfigReport, testing::panels().configPage, CONFIG_REPORT);
        }
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(testing::statusText(), "Report saved to " + path);
        // The 2 MB outcome must not end up in the report; a file below 200 KB shows that it was
        // left out.
        QVERIFY(QFileInfo(QString::fromStdString(path)).size() < 200 * 1024);
    }

    void reportToAFolderThatCannotBeWritten()
    {
        startRead();
        // The folder is missing, so the file cannot be created. The callback must return normally
        // and say so in the status line.
        const std::string path = data_.filePath("no such folder/report.pdf").toStdString();
        const SaveAs answer(path);
        press(files::window::ConfigReport, testing::panels().configPage, CONFIG_REPORT);
        QCOMPARE(testing::statusText(), std::string("Error saving report."));
    }
};

// The class with Q_OBJECT is defined in this source file, not in a header, so its generated code
// has to be included below; without it the program does not link.
QTEST_MAIN(ChangeTrailTest)
#include "test_change_trail.moc"
