// SPDX-License-Identifier: MIT
// Detection against the simulated meter on a pty, through the window.
#include "support/WindowFixture.h"

#include "comms/PortErrors.h"
#include "device/DetectionPauses.h"
#include "device/window/Detection.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <map>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {
// True only when the attribute reads exactly 1; d starts at 0, so a control counts as enabled
// unless the call writes 1.
bool dimmed(int panel, int control)
{
    int d = 0;
    GetCtrlAttribute(panel, control, ATTR_DIMMED, &d);
    return d == 1;
}
// Tells the two kinds of unit apart in the tests below: CAL_TC_POINTS holds 3 entries for the
// panel mount and 2 for the standard unit.
int itemCount(int panel, int control)
{
    int n = 0;
    GetNumListItems(panel, control, &n);
    return n;
}
} // namespace

// Each test starts a simulated meter with a version number, runs detection through the session,
// then checks the status line, the popups, the commands the meter received and the stored model.
// The version decides the outcome: 650 gives deviceModel 6 with panelMount 1, 420 gives
// deviceModel 1 with panelMount 0, and a failed detection leaves deviceModel at 0.
class DetectionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;

    // Prepares a direct call of DetectDevice: meter first, then window, then an open port. The
    // start-up test does without this helper, since there FinishStartup has to reach the meter
    // without the test opening the port.
    void startWith(int version)
    {
        meter_ = testing::startMeter(version);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), 0);
    }

    // Detection locks the page that happens to be shown, so all five pages are checked and not
    // just the one a test expects to have been locked.
    void verifyEverythingUnlocked()
    {
        for (int page : {testing::panels().calPage, testing::panels().inputPage, testing::panels().configPage,
                         testing::panels().portPage, testing::panels().helpPage})
            QVERIFY(!testing::inputLocked(page));
        QVERIFY(!testing::inputLocked(testing::panels().mainPanel, MAIN_DONE));
    }

private slots:
    // Qt Test runs this after every test and every data row, failed ones included. The window is
    // closed before the meter it talks to is destroyed.
    void cleanup()
    {
        testing::closeWindow();
        meter_.reset();
    }

    // What the technician sees at start-up with a panel-mount meter.
    void startUpFindsAPanelMountMeter()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        // Set up before the window loads, so that a popup raised during loading counts against the
        // empty list expected below.
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        shell::app::FinishStartup(testing::session());
        // Detection, then the status read.
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        // The whole list is compared, so a repeated or additional command fails the test as much
        // as a missing one. VR alone belongs to detection; CK comes from the status read.
        QCOMPARE(meter_->received(), (std::vector<std::string>{"VR", "CK"}));
        QCOMPARE(testing::session().connection.meter.deviceModel, 6);
        QCOMPARE(testing::session().connection.meter.panelMount, 1);
        QVERIFY(popups.calls.empty());
        QCOMPARE(itemCount(testing::panels().calPage, CAL_TC_POINTS), 3);
        QVERIFY(!dimmed(testing::panels().inputPage, INPUT_DEADBAND));
        QVERIFY(!dimmed(testing::panels().calPage, CAL_CJ_CALIBRATE));
        verifyEverythingUnlocked();
    }

    void panelMountMessage()
    {
        startWith(650);
        QCOMPARE(device::window::DetectDevice(testing::session()), 1);
        QCOMPARE(testing::statusText(), std::string("Found QX-2700 (Panel Mount) version 6.50"));
        QCOMPARE(meter_->received(), std::vector<std::string>{"VR"});
    }

    void standardUnitLosesWhatItLacks()
    {
        startWith(420);
        QCOMPARE(device::window::DetectDevice(testing::session()), 1);
        QCOMPARE(testing::statusText(), std::string("Found QX-2700 version 4.20"));
        QCOMPARE(testing::session().connection.meter.deviceModel, 1);
        QCOMPARE(testing::session().connection.meter.panelMount, 0);
        for (int c : {INPUT_DEADBAND, INPUT_TC_OFFSET, INPUT_TC_TYPE, INPUT_TC_EXTRA})
            QVERIFY(dimmed(testing::panels().inputPage, c));
        QVERIFY(dimmed(testing::panels().calPage, CAL_CJ_CALIBRATE));
        QVERIFY(dimmed(testing::panels().calPage, CAL_CJ_TEMP_CALIBRATE));
        // One entry fewer than for the panel mount, and the entry at index 1 must then read "High
        // point".
        QCOMPARE(itemCount(testing::panels().calPage, CAL_TC_POINTS), 2);
        std::string label;
        GetLabelFromIndex(testing::panels().calPage, CAL_TC_POINTS, 1, &label);
        QCOMPARE(label, std::string("High point"));
        // The counter-check: dimming must stop at what the unit lacks and leave the alarm setting
        // usable.
        QVERIFY(!dimmed(testing::panels().inputPage, INPUT_ALARM_HIGH));
        verifyEverythingUnlocked();
    }

    // The page shown when detection starts is the one locked, with MAIN_DONE;
    // the read error comes as one popup and everything is unlocked after.
    void silentMeterLocksThePageShownThenFrees()
    {
        startWith(650);
        // Shortened so that waiting for a reply that never comes ends soon.
        testing::session().connection.link.Timing().readTimeout = 0.3;
        meter_->setFault(sim::Fault::NoReply);
        // Tab 3 is the port page, which makes it the page expected to be locked; the input page
        // serves as the one that must stay free.
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 3);
        testing::PopupRecorder popups;
        // Each flag starts at the opposite of what is expected, so the check further down also
        // fails if no popup ever appears.
        bool portLocked = false, inputLocked = true, doneLocked = false;
        // The locks exist only while DetectDevice runs, so they are read from inside its popup.
        // This responder also adds the call to the recorder's list, which the message check after
        // detection relies on.
        shell::runtime::SetPopupResponder([&](const PopupCall &call) {
            popups.calls.push_back(call);
            portLocked = testing::inputLocked(testing::panels().portPage);
            inputLocked = testing::inputLocked(testing::panels().inputPage);
            doneLocked = testing::inputLocked(testing::panels().mainPanel, MAIN_DONE);
            return 0;
        });
        QCOMPARE(device::window::DetectDevice(testing::session()), 0);
        QCOMPARE(popups.messages(), std::vector<std::string>{comms::PortErrorText(comms::kPortTimeout)});
        QVERIFY(portLocked && doneLocked && !inputLocked);
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
        QCOMPARE(testing::session().connection.meter.deviceModel, 0);
        verifyEverythingUnlocked();
    }

    // A reply without the tag, or with no digits after it, is no version:
    // nothing is taken for a standard unit, nothing is dimmed.
    void replyWithoutVersionIsAResponseError_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The empty array is a marker, not a reply: the test then sets the MissingTag fault in
        // place of sending these bytes.
        QTest::newRow("no Ver: tag") << QByteArray();
        // The length of 7 is needed because the array would otherwise end at the NUL: five
        // characters of tag, the NUL and the carriage return.
        QTest::newRow("Ver: and a NUL") << QByteArray("%Ver:\0\r", 7);
        QTest::newRow("Ver: and letters") << QByteArray("%Ver:abc\r");
        // The digits are there but cut off from the sign by a space; a reading that skipped ahead
        // to 650 would wrongly report a panel mount.
        QTest::newRow("Ver: and a lone sign") << QByteArray("%Ver:- 650\r");
    }
    void replyWithoutVersionIsAResponseError()
    {
        QFETCH(QByteArray, reply);
        startWith(650);
        if (reply.isEmpty())
            meter_->setFault(sim::Fault::MissingTag, 1);
        else
            meter_->setNextReply(reply.toStdString());
        testing::PopupRecorder popups;
        QCOMPARE(device::window::DetectDevice(testing::session()), 0);
        QCOMPARE(testing::statusText(), std::string("Response error from QX-2700"));
        QVERIFY(popups.calls.empty());
        QCOMPARE(testing::session().connection.meter.deviceModel, 0);
        QCOMPARE(testing::session().connection.meter.panelMount, 0);
        QVERIFY(!dimmed(testing::panels().inputPage, INPUT_DEADBAND));
        QCOMPARE(itemCount(testing::panels().calPage, CAL_TC_POINTS), 3);
        verifyEverythingUnlocked();
    }

    // Detection lets each of its messages stand: 0.5 s before "Detecting
    // QX-2700...", 1 s before the version is asked for and 1 s after the
    // version is shown; a start-up that found no meter ends on its words.
    void pausesLetEachMessageStand_data()
    {
        QTest::addColumn<bool>("meterThere");
        QTest::addColumn<QString>("lastMessage");
        QTest::newRow("meter found") << true << "Found QX-2700 (Panel Mount) version 6.50";
        QTest::newRow("start-up without a meter") << false << "QX-2700 may not be connected!";
    }
    void pausesLetEachMessageStand()
    {
        QFETCH(bool, meterThere);
        QFETCH(QString, lastMessage);
        startWith(650);
        testing::session().connection.detectionPauses = device::DetectionPauses{}; // the real ones, measured here
        if (!meterThere) {
            // The port is already open on the simulated meter, so it must be closed as well; only
            // a new opening can run into the absent path.
            qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port");
            testing::session().connection.link.CloseCom();
        }
        testing::PopupRecorder popups;
        // When each text first stood on the status line, in seconds from the start.
        QElapsedTimer clock;
        // emplace keeps the first entry for a key, so later samples of the same text do not move
        // its time.
        std::map<std::string, double> firstShown;
        QTimer sampler;
        // The timer fires only when the operation under test lets events be processed, as both run
        // on this thread.
        QObject::connect(&sampler, &QTimer::timeout,
                         [&] { firstShown.emplace(testing::statusText(), clock.elapsed() / 1000.0); });
        sampler.start(5);
        clock.start();
        if (meterThere)
            QCOMPARE(device::window::DetectDevice(testing::session()), 1);
        else
            shell::app::FinishStartup(testing::session());
        const double end = clock.elapsed() / 1000.0;
        sampler.stop();
        QCOMPARE(testing::statusText(), lastMessage.toStdString());
        // Does nothing if the sampler already saw the text. Otherwise the last message gets the
        // end time, and end - last is 0.
        firstShown.emplace(testing::statusText(), end); // words shown as the operation ends
        // Checked first because operator[] would insert a missing text with time 0.
        QVERIFY(firstShown.count("Detecting QX-2700..."));
        const double detecting = firstShown["Detecting QX-2700..."];
        const double last = firstShown[lastMessage.toStdString()];
        // The sampler notes a text up to a few milliseconds late.
        QVERIFY2(detecting >= 0.5, qPrintable(QString::number(detecting)));
        // A late note of the first text shortens the measured gap: shown at 0.500 but noted at
        // 0.505, with the last at 1.500, gives 0.995. Hence 0.98 and not 1, while the 0.5 bound
        // needs no slack, lateness only raising it.
        QVERIFY2(last - detecting >= 0.98, qPrintable(QString::number(last - detecting)));
        if (meterThere)
            QVERIFY2(end - last >= 0.98, qPrintable(QString::number(end - last)));
        else // the failure's words end start-up: no pause after them holds input back
            QVERIFY2(end - last < 0.3, qPrintable(QString::number(end - last)));
    }

    // An empty reply falls between the other failures: it ends on the words of a silent meter, but
    // without the popup, and is not called a response error.
    void emptyReplyShowsNoPopup()
    {
        startWith(650);
        meter_->setFault(sim::Fault::EmptyBody, 1);
        testing::PopupRecorder popups;
        QCOMPARE(device::window::DetectDevice(testing::session()), 0);
        QVERIFY(popups.calls.empty());
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
    }
};

QTEST_MAIN(DetectionTest)
#include "test_detection.moc"
