// Calibration access (the password dialog) and the calibration procedures
// against the simulated meter.
#include "support/WindowFixture.h"

#include "calibration/CalAccess.h"
#include "calibration/CalProcedures.h"
#include "calibration/PasswordHash.h"
#include "calibration/PasswordStore.h"
#include "comms/ProgramLink.h"
#include "device/DeviceState.h"
#include "shell/ControlNames.h"
#include "shell/ProgramState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;

namespace {

QWidget *passwordDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "PASSWORD_PANEL" && top->property("qs_panelHandle").isValid())
            return top;
    return nullptr;
}

bool calPageDimmed()
{
    int d = 0;
    GetTabPageAttribute(mainPanel, MAIN_TAB, 0, ATTR_DIMMED, &d);
    return d == 1;
}

int ticked()
{
    int v = 0;
    GetCtrlVal(portPage, PORT_CAL_ENABLE, &v);
    return v;
}

void tick(int value)
{
    SetCtrlVal(portPage, PORT_CAL_ENABLE, value);
    calibration::CalCheck(portPage, PORT_CAL_ENABLE, EVENT_COMMIT, nullptr, 0, 0);
}

// Types into the dialog as the user would and presses OK.
void typeAndOk(const QString &text)
{
    QWidget *dialog = passwordDialog();
    QVERIFY(dialog);
    auto *entry = dialog->findChild<QLineEdit *>("PASSWORD_TEXT");
    entry->setFocus();
    QTest::keyClicks(entry, text);
    dialog->findChild<QPushButton *>("PASSWORD_OK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int labelColour(int list, int item)
{
    int c = -1;
    GetTreeItemAttribute(calPage, list, item, ATTR_LABEL_COLOR, &c);
    return c;
}

void calibrate(int button)
{
    calibration::CalRecord(calPage, button, EVENT_COMMIT, nullptr, 0, 0);
}

} // namespace

class CalibrationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;

    void setUp(int version)
    {
        meter_ = testing::startMeter(version);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        QCOMPARE(comms::OpenPort(1, 9600), 0);
        device::deviceModel = version >= 500 && version < 700 ? version / 100 : 1;
        device::panelMount = device::deviceModel == 1 ? 0 : 1;
    }

private slots:
    void init() { qunsetenv("QUILLSPAN_CALIBRATION_FILE"); }
    void cleanup()
    {
        if (QWidget *d = passwordDialog())
            DiscardPanel(d->property("qs_panelHandle").toInt());
        testing::closeWindow();
        meter_.reset();
    }

    void passwordRecords()
    {
        const std::string record = calibration::MakePasswordRecord("xyz!");
        QVERIFY(calibration::IsPasswordRecord(record));
        QVERIFY(record.find("xyz!") == std::string::npos);
        QVERIFY(calibration::PasswordMatches(record, "xyz!"));
        QVERIFY(!calibration::PasswordMatches(record, "xyz?"));
        QVERIFY(!calibration::PasswordMatches(record, ""));
        QVERIFY(calibration::MakePasswordRecord("xyz!") != record);  // a fresh salt each time
        QVERIFY(!calibration::PasswordMatches("pbkdf2-sha256$1$00$00", "xyz!"));
        QVERIFY(!calibration::PasswordMatches("", ""));
    }

    void noMeterClearsTheBox()
    {
        setUp(650);
        device::deviceModel = 0;
        comms::programLink().timing().readTimeout = 0.2;
        meter_->setFault(sim::Fault::NoReply);
        testing::PopupRecorder popups;
        tick(1);
        QCOMPARE(ticked(), 0);
        QVERIFY(!passwordDialog());
        QVERIFY(calPageDimmed());
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
    }

    void theRightPasswordOnly()
    {
        setUp(650);
        tick(1);
        QWidget *dialog = passwordDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        auto *entry = dialog->findChild<QLineEdit *>("PASSWORD_TEXT");
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        QCOMPARE(entry->text(), QString());
        QTest::keyClicks(entry, "abcdefgh");
        QCOMPARE(entry->text(), QString("abcdef"));  // six characters at most
        entry->clear();

        for (const char *wrong : {"Plinth", "plint", "", "PLINTH", "linth"}) {
            typeAndOk(wrong);
            QVERIFY2(passwordDialog(), wrong);
            QVERIFY2(calPageDimmed(), wrong);
            QCOMPARE(passwordDialog()->findChild<QLineEdit *>("PASSWORD_TEXT")->text(), QString());
        }
        typeAndOk("plinth");
        QVERIFY(!passwordDialog());
        QVERIFY(!calPageDimmed());
        QCOMPARE(ticked(), 1);

        // Untick: locked at once.  Tick again: a fresh, empty dialog.
        tick(0);
        QVERIFY(calPageDimmed());
        tick(1);
        QVERIFY(passwordDialog());
        QCOMPARE(passwordDialog()->findChild<QLineEdit *>("PASSWORD_TEXT")->text(), QString());
        QVERIFY(calPageDimmed());
    }

    void cancelAndTheCloseBoxLockAgain()
    {
        setUp(650);
        tick(1);
        typeAndOk("wrong");
        passwordDialog()->findChild<QPushButton *>("PASSWORD_CANCEL")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!passwordDialog());
        QCOMPARE(ticked(), 0);
        QVERIFY(calPageDimmed());

        tick(1);
        QVERIFY(passwordDialog());
        passwordDialog()->close();  // the window's close box
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!passwordDialog());
        QCOMPARE(ticked(), 0);
        QVERIFY(calPageDimmed());
    }

    // An administrator's password replaces the factory one.
    void aPasswordSetByTheTool()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("calibration.ini");
        QProcess tool;
        tool.start(QCoreApplication::applicationDirPath() + "/quillspan-calibration-password",
                   {"--file", file});
        tool.write("k3y!\nk3y!\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        QVERIFY(content.contains("pbkdf2-sha256$"));
        QVERIFY(!content.contains("k3y!"));

        qputenv("QUILLSPAN_CALIBRATION_FILE", file.toLocal8Bit());
        setUp(650);
        tick(1);
        typeAndOk("plinth");
        QVERIFY(calPageDimmed());
        typeAndOk("k3y!");
        QVERIFY(!calPageDimmed());
    }

    void pointCommands_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("status");
        QTest::newRow("TC low") << 650 << int(CAL_TC_CALIBRATE) << int(CAL_TC_POINTS) << 0 << "TCL"
                                << "TC point Calibrated at 1234!";
        QTest::newRow("TC middle, panel-mount") << 650 << int(CAL_TC_CALIBRATE) << int(CAL_TC_POINTS) << 1 << "TCM"
                                                << "TC point Calibrated at 16420!";
        QTest::newRow("TC index 1, standard") << 420 << int(CAL_TC_CALIBRATE) << int(CAL_TC_POINTS) << 1 << "TCH"
                                              << "TC point Calibrated at 31650!";
        QTest::newRow("TC high") << 650 << int(CAL_TC_CALIBRATE) << int(CAL_TC_POINTS) << 2 << "TCH"
                                 << "TC point Calibrated at 31650!";
        QTest::newRow("current low") << 650 << int(CAL_CURR_CALIBRATE) << int(CAL_CURR_POINTS) << 0 << "CCL"
                                     << "Current point Calibrated at 6550!";
        QTest::newRow("current high") << 420 << int(CAL_CURR_CALIBRATE) << int(CAL_CURR_POINTS) << 1 << "CCH"
                                      << "Current point Calibrated at 32760!";
        QTest::newRow("voltage low") << 420 << int(CAL_VOLT_CALIBRATE) << int(CAL_VOLT_POINTS) << 0 << "CVL"
                                     << "Voltage point Calibrated at 410!";
        QTest::newRow("voltage high") << 650 << int(CAL_VOLT_CALIBRATE) << int(CAL_VOLT_POINTS) << 1 << "CVH"
                                      << "Voltage point Calibrated at 30990!";
    }
    void pointCommands()
    {
        QFETCH(int, version);
        QFETCH(int, button);
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(QString, sent);
        QFETCH(QString, status);
        setUp(version);
        sim::MeterState m;
        m.cal.tcLow = 1234;
        meter_->setState(m);
        testing::PopupRecorder popups;
        SetActiveTreeItem(calPage, list, index);
        calibration::CalSliders(calPage, list, EVENT_COMMIT, nullptr, 0, 0);
        calibrate(button);
        QCOMPARE(meter_->received(), std::vector<std::string>{sent.toStdString()});
        QCOMPARE(QString::fromStdString(testing::statusText()), status);
        int n = 0;
        GetNumListItems(calPage, list, &n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(labelColour(list, i), i == index ? VAL_DK_RED : VAL_BLACK);
        QVERIFY(!testing::inputLocked(calPage));
    }

    void failedPointsLeaveTheMarks()
    {
        setUp(650);
        testing::PopupRecorder popups;
        calibrate(CAL_CURR_CALIBRATE);  // marks the low point
        QCOMPARE(labelColour(CAL_CURR_POINTS, 0), VAL_DK_RED);

        for (const char *reply : {"%CCH 5\r", "%CCL:\r", "%CCL:x5\r"}) {  // no "CCL:" tag, or no digits after it
            meter_->setNextReply(reply);
            SetCtrlVal(mainPanel, MAIN_STATUS, "");
            calibrate(CAL_CURR_CALIBRATE);
            QCOMPARE(testing::statusText(), std::string("Current point Calibration incomplete or failed!"));
            QCOMPARE(labelColour(CAL_CURR_POINTS, 0), VAL_DK_RED);
        }

        // An index beyond the list: nothing is sent.
        meter_->clearReceived();
        calibration::voltPointIndex = 3;
        calibrate(CAL_VOLT_CALIBRATE);
        QVERIFY(meter_->received().empty());
        QCOMPARE(testing::statusText(), std::string("Voltage point Calibration incomplete or failed!"));

        // No reply: only the link's report; the page is usable again.
        comms::programLink().timing().readTimeout = 0.2;
        meter_->setFault(sim::Fault::NoReply, 1);
        popups.calls.clear();
        calibrate(CAL_TC_CALIBRATE);
        QCOMPARE(popups.calls.size(), size_t(1));
        QCOMPARE(labelColour(CAL_TC_POINTS, 0), VAL_BLACK);
        QVERIFY(!testing::inputLocked(calPage));
    }

    void coldJunction()
    {
        setUp(650);
        testing::PopupRecorder popups;
        calibrate(CAL_CJ_CALIBRATE);
        double v = 0;
        GetCtrlVal(calPage, CAL_TCJ_VALUE, &v);
        QCOMPARE(v, 23.5);
        GetCtrlVal(calPage, CAL_TCD_VALUE, &v);
        QCOMPARE(v, -1.2);
        GetCtrlVal(calPage, CAL_CJ_TEMP, &v);
        QCOMPARE(v, 25.0);
        QCOMPARE(testing::statusText(), std::string("Cold junction point calibrated Ok."));

        SetCtrlVal(calPage, CAL_CJ_TEMP, 30.0);
        meter_->setNextReply("%TCJ:241 TCD:-13\r");
        calibrate(CAL_CJ_CALIBRATE);
        GetCtrlVal(calPage, CAL_TCJ_VALUE, &v);
        QCOMPARE(v, 24.1);
        GetCtrlVal(calPage, CAL_CJ_TEMP, &v);
        QCOMPARE(v, 30.0);
        QCOMPARE(testing::statusText(), std::string("Cold junction point calibration incomplete or failed!"));
    }

    void coldJunctionTemperature()
    {
        setUp(650);
        testing::PopupRecorder popups;
        SetCtrlVal(calPage, CAL_CJ_TEMP, 23.5);
        calibrate(CAL_CJ_TEMP_CALIBRATE);
        QCOMPARE(meter_->received(), std::vector<std::string>{"TCC23.5"});
        QCOMPARE(testing::statusText(), std::string("Cold junction Temp_Accue calibrated at 23.5"));
        meter_->setNextReply("%NAK\r");
        calibrate(CAL_CJ_TEMP_CALIBRATE);
        QCOMPARE(testing::statusText(), std::string("Cold junction Temp_Accue calibration incomplete or failed!"));
    }
};

QTEST_MAIN(CalibrationTest)
#include "test_calibration.moc"
