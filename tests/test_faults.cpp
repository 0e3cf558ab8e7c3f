// SPDX-License-Identifier: MIT
// What the window does when the line, the device or the files fail: the
// user is told, input comes back on every page, and the next operation works.
#include "support/WindowFixture.h"

#include "comms/PortErrors.h"
#include "comms/QtSerialPort.h"
#include "device/window/StatusRead.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "files/SettingsFileIO.h"
#include "files/window/ConfigFiles.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {

void verifyUsable()
{
    for (int page : {testing::panels().calPage, testing::panels().inputPage, testing::panels().configPage,
                     testing::panels().portPage, testing::panels().helpPage})
        QVERIFY(!testing::inputLocked(page));
    QVERIFY(!testing::inputLocked(testing::panels().mainPanel, MAIN_DONE));
}

void readButton()
{
    device::window::InputGet(testing::panels().inputPage, INPUT_GET, EVENT_COMMIT, &testing::session(), 0, 0);
}

// What the Input page shows: the class and decimal rings, then the values.
std::vector<double> pageValues()
{
    std::vector<double> shown;
    for (int ring : {INPUT_CLASS_RING, INPUT_DECIMAL_RING}) {
        int index = -1;
        GetCtrlIndex(testing::panels().inputPage, ring, &index);
        shown.push_back(index);
    }
    for (int control :
         {INPUT_ALARM_HIGH, INPUT_ALARM_LOW, INPUT_SCALE_HIGH, INPUT_SCALE_LOW, INPUT_VRANGE_HIGH, INPUT_VRANGE_LOW}) {
        double v = 0;
        GetCtrlVal(testing::panels().inputPage, control, &v);
        shown.push_back(v);
    }
    for (int box : {INPUT_HIGH_ALARM_ON, INPUT_LOW_ALARM_ON}) {
        int v = 0;
        GetCtrlVal(testing::panels().inputPage, box, &v);
        shown.push_back(v);
    }
    return shown;
}

void reopen(const std::string &device)
{
    ::setenv("QUILLSPAN_COM1", device.c_str(), 1);
    SetCtrlVal(testing::panels().portPage, PORT_COM, 1);
    ComSelect(testing::panels().portPage, PORT_COM, EVENT_COMMIT, &testing::session(), 0, 0);
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;

    void startRead()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        testing::PopupRecorder quiet;
        shell::app::FinishStartup(testing::session());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        testing::session().connection.link.Timing().readTimeout = 0.5;
    }

private slots:
    void cleanup()
    {
        testing::closeWindow();
        meter_.reset();
    }

    // The adapter is pulled out between two exchanges, then plugged in again.
    void deviceDisappearsBetweenExchanges()
    {
        startRead();
        meter_->stop();
        testing::PopupRecorder popups;
        readButton();
        // One fault, one popup: the read after the failed write says nothing more.
        QCOMPARE(popups.calls.size(), size_t(1));
        QCOMPARE(popups.calls[0].title, std::string("ERROR"));
        QCOMPARE(testing::statusText(), popups.calls.back().message);
        verifyUsable();

        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        popups.calls.clear();
        reopen(meter_->devicePath());
        readButton();
        QVERIFY(popups.calls.empty());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
    }

    void meterHangsUpInTheMiddleOfAReply()
    {
        startRead();
        meter_->setFault(sim::Fault::HangUp, 1);
        testing::PopupRecorder popups;
        QElapsedTimer t;
        t.start();
        readButton();
        QVERIFY(t.elapsed() < 3000);
        QCOMPARE(popups.calls.size(), size_t(1));
        QCOMPARE(popups.calls[0].message, comms::PortErrorText(comms::kPortHungUp));
        verifyUsable();
    }

    void anotherProgramHoldsThePort()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        comms::QtSerialPort other;
        QCOMPARE(other.open(meter_->devicePath(), 9600), 0);
        QVERIFY(testing::loadWindow());
        testing::PopupRecorder popups;
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), int(comms::kPortBusy));
        QCOMPARE(popups.messages(), std::vector<std::string>{comms::PortErrorText(comms::kPortBusy)});
        other.close();
        popups.calls.clear();
        reopen(meter_->devicePath());
        QVERIFY(popups.calls.empty());
        readButton();
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
    }

    // One meter, two names: a /dev/serial/by-id style link and the device
    // it points at.  Whichever is opened first, the other is told the port
    // is in use.
    void theSameDeviceUnderAnotherName_data()
    {
        QTest::addColumn<bool>("otherTakesTheLink");
        QTest::newRow("other program on the link, window on the device") << true;
        QTest::newRow("other program on the device, window on the link") << false;
    }
    void theSameDeviceUnderAnotherName()
    {
        QFETCH(bool, otherTakesTheLink);
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        QTemporaryDir dir;
        const std::string device = meter_->devicePath();
        const std::string link = dir.filePath("usb-Velmar_QX-2700-if00-port0").toStdString();
        QCOMPARE(::symlink(device.c_str(), link.c_str()), 0);
        comms::QtSerialPort other;
        QCOMPARE(other.open(otherTakesTheLink ? link : device, 9600), 0);
        QVERIFY(testing::loadWindow());
        ::setenv("QUILLSPAN_COM1", (otherTakesTheLink ? device : link).c_str(), 1);
        testing::PopupRecorder popups;
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), int(comms::kPortBusy));
        QCOMPARE(popups.messages(), std::vector<std::string>{comms::PortErrorText(comms::kPortBusy)});
        other.close();
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), 0);
    }

    // The device is there, but not for this user (a pty belongs to its
    // owner and the tty group; as root the test takes the part of "nobody").
    void theUserMayNotOpenTheDevice()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        const QString device = QString::fromStdString(meter_->devicePath());
        // Root keeps the owner's right and acts as another user; anyone else loses it.
        QFile::setPermissions(device, ::geteuid() == 0 ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       : QFileDevice::Permissions());
        QVERIFY(testing::loadWindow());
        testing::PopupRecorder popups;
        const uid_t self = ::geteuid();
        if (self == 0)
            QVERIFY(::seteuid(65534) == 0);
        const int opened = testing::session().connection.link.OpenPort(1, 9600);
        if (self == 0)
            QVERIFY(::seteuid(0) == 0);
        QCOMPARE(opened, int(comms::kPortAccessDenied));
        QCOMPARE(popups.calls.size(), size_t(1));
        QVERIFY(popups.calls[0].message.find("dialout") != std::string::npos);
        QCOMPARE(testing::statusText(), popups.calls[0].message);
        verifyUsable();
        // Given the right, the next try works.
        QFile::setPermissions(device, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        popups.calls.clear();
        reopen(meter_->devicePath());
        readButton();
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
    }

    void garbledReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("popups");
        QTest::newRow("a flood without a carriage return")
            << QByteArray("%" + QByteArray(5000, 'x'))
            << QString::fromStdString(comms::PortErrorText(comms::kPortNoFrame)) << 1;
        QTest::newRow("noise only") << QByteArray("\x01\x02\x03\xfe\xff\x80garbage")
                                    << QString::fromStdString(comms::PortErrorText(comms::kPortNoFrame)) << 1;
        QTest::newRow("an empty body") << QByteArray("%\r") << "Reading status..." << 0;
        QTest::newRow("a reply for another command")
            << QByteArray("%TCL:1234\r") << "Incorrect Response or miscongigured Unit!" << 0;
        QTest::newRow("zero bytes in the body") << QByteArray("%IP:\x00"
                                                              "1 DP:0\r",
                                                              12)
                                                << "Incorrect Response or miscongigured Unit!" << 0;
    }
    void garbledReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, status);
        QFETCH(int, popups);
        startRead();
        // Start from settings that a reply read in part would change: a
        // voltage meter with two decimals and its own alarm and scaling.
        sim::MeterState shown;
        shown.inputClass = 1;
        shown.decimalIndex = 2;
        shown.highAlarmOn = 1;
        shown.alarmHigh = 12345;
        shown.voltScaleHigh = 54321;
        meter_->setState(shown);
        readButton();
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        const auto arrayBefore = testing::session().model.Array();
        const auto settingsBefore = editor::SettingsToArray(testing::session().model.Settings());
        const auto summaryBefore = testing::summaryLines();
        const auto pageBefore = pageValues();

        testing::PopupRecorder recorder;
        meter_->setNextReply(reply.toStdString());
        readButton();
        QCOMPARE(QString::fromStdString(testing::statusText()), status);
        QCOMPARE(int(recorder.calls.size()), popups);
        QCOMPARE(testing::session().model.Array(), arrayBefore);
        QCOMPARE(editor::SettingsToArray(testing::session().model.Settings()), settingsBefore);
        QCOMPARE(testing::summaryLines(), summaryBefore);
        QCOMPARE(pageValues(), pageBefore);
        verifyUsable();
        // The next operation works: what was left on the line is flushed.
        QTest::qWait(100);
        recorder.calls.clear();
        readButton();
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QVERIFY(recorder.calls.empty());
    }

    // A save over something that is not a plain file is refused; nothing is replaced.
    void savingOverADeviceIsRefused()
    {
        for (const char *device : {"/dev/full", "/dev/null"})
            QVERIFY2(!files::WriteSettingsFile(device, editor::SettingsArray{}), device);
        QVERIFY(QFileInfo("/dev/full").isFile() == false && QFileInfo::exists("/dev/full"));
    }
};

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
