// SPDX-License-Identifier: MIT
// A calibration record kept on the Calibration page against the simulated
// meter: started with its references (an overdue one refused), readings as
// found and as left typed in, a calibrate press kept with what the meter
// returned while the button sends what it always sends, and the record
// finished with its certificate.
#include "support/WindowFixture.h"

#include "calibration/RecordFile.h"
#include "calibration/ReferenceStandards.h"
#include "calibration/window/CalAccess.h"
#include "calibration/window/CalProcedures.h"
#include "calibration/window/CalRecordPage.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell::runtime;
using namespace shell::window;

namespace {

// Dialogs are found among the top-level widgets by object name, and only those with a panel handle
// count. The result 0 means that none is open, so callers can use it as a condition.
int dialogNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->property("qs_panelHandle").isValid())
            return top->property("qs_panelHandle").toInt();
    return 0;
}

// The callback is called directly with a commit event, as a click would do. Deferred deletions are
// then carried out at once, because the test does not return to an event loop between steps and a
// closed dialog would otherwise still be found by dialogNamed().
void press(int panel, int control, CtrlCallback callback)
{
    callback(panel, control, EVENT_COMMIT, &testing::session(), 0, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string text(int panel, int control)
{
    std::string t;
    GetCtrlVal(panel, control, &t);
    return t;
}

// Joins the lines of a text box on the calibration page, each ended by a newline, so that a test
// can search the whole text at once.
std::string lines(int control)
{
    int n = 0;
    GetNumTextBoxLines(testing::panels().calPage, control, &n);
    std::string all;
    for (int i = 0; i < n; ++i) {
        std::string line;
        GetTextBoxLine(testing::panels().calPage, control, i, &line);
        all += line + "\n";
    }
    return all;
}

// The due date counts from the real current day, since the page judges references by the clock and
// a fixed date would become overdue in time.
calibration::ReferenceStandard reference(const std::string &id, int dueInDays)
{
    calibration::ReferenceStandard r;
    r.id = id;
    r.description = "process calibrator";
    r.model = "PC-9";
    r.serial = "8841";
    r.certificate = "DKD-" + id;
    r.due = QDate::currentDate().addDays(dueInDays);
    r.calibrated = r.due.addYears(-1);
    r.uncertainty = 0.02;
    r.units = "mV";
    return r;
}

} // namespace

class CalibrationRecordWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The simulated meter has to outlast the window that talks to it, so cleanup() closes the
    // window first.
    std::unique_ptr<sim::MeterSimulator> meter_;

    // The start dialog filled in and its OK pressed.
    void startWith(const std::string &references, const std::string &tolerance)
    {
        press(testing::panels().calPage, CAL_RECORD_START, calibration::window::CalRecordStart);
        const int dialog = dialogNamed("CALREC_PANEL");
        // A failed QVERIFY leaves only this helper, not the test that called it, so callers look
        // the dialog up again before they use it.
        QVERIFY(dialog > 0);
        SetCtrlVal(dialog, CALREC_REFERENCES, references);
        SetCtrlVal(dialog, CALREC_RULE, 1); // guard-banded
        SetCtrlVal(dialog, CALREC_TOLERANCE, tolerance);
        // With the tolerance 0.05; 0.1; 2 the limit at 100 mV is 0.05 + 0.1 + 0.02 = 0.17. The
        // reference has U = 0.02, so guard-banding passes errors up to 0.15 and fails those beyond
        // 0.19.
        SetCtrlVal(dialog, CALREC_SPAN, "100");
        SetCtrlVal(dialog, CALREC_RESOLUTION, "0.01");
        SetCtrlVal(dialog, CALREC_UNITS, "mV");
        SetCtrlVal(dialog, CALREC_CERTIFICATE, "WIN-1");
        SetCtrlVal(dialog, CALREC_TAG, "TT-7");
        SetCtrlVal(dialog, CALREC_TECHNICIAN, "A. Tech");
        SetCtrlVal(dialog, CALREC_AMBIENT, "21.5");
        // OK closes the dialog when the record is begun. On a refusal the dialog stays open with
        // the reason in its message field.
        press(dialog, CALREC_OK, calibration::window::CalRecordStartOk);
    }

    // The point is the numeric value of a CalPoint. All fields are set on each call, so an empty
    // string clears what was typed before; for a point already in the record, blanks leave its
    // stored values alone.
    void typeReadings(int point, const std::string &nominal, const std::string &applied, const std::string &found,
                      const std::string &left)
    {
        SetCtrlVal(testing::panels().calPage, CAL_RECORD_POINT, point);
        SetCtrlVal(testing::panels().calPage, CAL_RECORD_NOMINAL, nominal);
        SetCtrlVal(testing::panels().calPage, CAL_RECORD_APPLIED, applied);
        SetCtrlVal(testing::panels().calPage, CAL_RECORD_AS_FOUND, found);
        SetCtrlVal(testing::panels().calPage, CAL_RECORD_AS_LEFT, left);
        press(testing::panels().calPage, CAL_RECORD_ENTER, calibration::window::CalRecordEnter);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The data directory and the register must be in place before the window is loaded,
        // because the page lists the register once access is granted.
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        // A value inherited from the shell that runs the test must not influence it.
        qunsetenv("QUILLSPAN_CALIBRATION_FILE");
        calibration::Refusal why;
        // One reference is due far beyond the 30-day warning and the other was due three days ago,
        // which gives a usable and a refused one.
        QVERIFY(calibration::WriteReferences(calibration::ReferencesPath(),
                                             {reference("CAL-1", 400), reference("OLD-1", -3)}, &why));
    }
    // QtTest calls this after a failed test as well, so a dialog left open is discarded before the
    // window and the meter go.
    void cleanup()
    {
        if (const int d = dialogNamed("CALREC_PANEL"))
            DiscardPanel(d);
        testing::closeWindow();
        meter_.reset();
    }

    void recordOnThePage()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        shell::Session &s = testing::session();
        QCOMPARE(s.connection.link.OpenPort(1, 9600), 0);
        // The meter's identity is set by hand, as the test opens the port directly. The finished
        // record is later expected to show the firmware as 6.50, in line with the 6.5 given here.
        s.connection.meter.deviceModel = 6;
        s.connection.meter.panelMount = 1;
        s.connection.meter.meterVersion = 6.5f;

        // Access granted: the register is listed, the overdue one marked.
        SetCtrlVal(testing::panels().portPage, PORT_CAL_ENABLE, 1);
        press(testing::panels().portPage, PORT_CAL_ENABLE, calibration::window::CalCheck);
        const int password = dialogNamed("PASSWORD_PANEL");
        QVERIFY(password > 0);
        SetCtrlVal(password, PASSWORD_TEXT, "plinth");
        press(password, PASSWORD_OK, calibration::window::PassOkCB);
        // The record's fields wait out of sight until a record is begun,
        // so that they do not make the window larger for everyone.
        int areaShown = -1;
        // The variable starts at -1, so a call that left it untouched could not pass for hidden or
        // visible.
        GetCtrlAttribute(testing::panels().calPage, CAL_RECORD_AREA, ATTR_VISIBLE, &areaShown);
        QCOMPARE(areaShown, 0);
        const std::string listed = lines(CAL_RECORD_REGISTER);
        QVERIFY2(listed.find("CAL-1  process calibrator") != std::string::npos, listed.c_str());
        QVERIFY2(listed.find("OLD-1") != std::string::npos && listed.find("OVERDUE") != std::string::npos,
                 listed.c_str());

        // Refused starts change nothing and say why in the dialog.
        const QString records = dir_.filePath("data/Quillspan/calibrations");
        struct Refused {
            std::string references, tolerance, says;
        };
        // The expected date is worked out in the same way as the register entry, three days back
        // from today.
        const std::string overdue = "reference standard OLD-1 was due for calibration on " +
                                    calibration::IsoDate(QDate::currentDate().addDays(-3)) +
                                    " and cannot be used for a record";
        // The first case mixes a usable reference with an overdue one, and one bad entry is enough
        // to refuse the start. The last case separates the numbers with commas, which does not
        // give the three parts that semicolons do.
        for (const Refused &r : {Refused{"CAL-1, OLD-1", "0.05; 0.1; 2", overdue},
                                 Refused{"NOPE", "0.05; 0.1; 2", "no reference standard NOPE in the register"},
                                 Refused{"CAL-1", "0.05; -0.1; 2", "a tolerance cannot be negative"},
                                 Refused{"CAL-1", "0.05, 0.1, 2", "three numbers a; b; c"}}) {
            startWith(r.references, r.tolerance);
            const int dialog = dialogNamed("CALREC_PANEL");
            QVERIFY(dialog > 0);
            QVERIFY2(text(dialog, CALREC_MESSAGE).find(r.says) != std::string::npos,
                     text(dialog, CALREC_MESSAGE).c_str());
            // A folder that does not exist lists as empty too, so this holds whether or not a
            // refused start has created it.
            QVERIFY(QDir(records).entryList(QDir::Files).isEmpty());
            QVERIFY(s.calibration.recordPath.empty());
            // The dialog has to go before the next round, or dialogNamed() could find the old one
            // with its old message.
            press(dialog, CALREC_CANCEL, calibration::window::CalRecordStartCancel);
        }

        startWith("CAL-1", "0.05; 0.1; 2");
        QVERIFY(!dialogNamed("CALREC_PANEL"));
        QVERIFY2(!s.calibration.recordPath.empty(), text(testing::panels().calPage, CAL_RECORD_STATE).c_str());
        GetCtrlAttribute(testing::panels().calPage, CAL_RECORD_AREA, ATTR_VISIBLE, &areaShown);
        QCOMPARE(areaShown, 1);
        // Only the first 21 characters are compared, which leaves the rest of the state text free
        // to vary.
        QCOMPARE(QString::fromStdString(text(testing::panels().calPage, CAL_RECORD_STATE)).left(21),
                 "Record WIN-1 open (ke");

        // A second record with the same number is refused.
        const std::string open = s.calibration.recordPath;
        // Emptying the path makes the session look as if no record were open, so the start gets as
        // far as the check for a taken number. The path is put back afterwards so that the first
        // record can go on.
        s.calibration.recordPath.clear();
        startWith("CAL-1", "0.05; 0.1; 2");
        QVERIFY(text(dialogNamed("CALREC_PANEL"), CALREC_MESSAGE).find("WIN-1 already exists") != std::string::npos);
        press(dialogNamed("CALREC_PANEL"), CALREC_CANCEL, calibration::window::CalRecordStartCancel);
        s.calibration.recordPath = open;

        // As found: a reading that is no number changes nothing.
        const int voltageHigh = int(calibration::CalPoint::VoltageHigh);
        // The nominal and applied values are valid here, but one unreadable field refuses the
        // whole entry and no point is added.
        typeReadings(voltageHigh, "100", "100.000", "100.9x", "");
        QCOMPARE(text(testing::panels().calPage, CAL_RECORD_STATE), std::string("\"100.9x\" is not a number"));
        QVERIFY(s.calibration.record.points.empty());
        // The error of 0.31 is beyond 0.17 + 0.02, so even the guarded rule gives a plain fail.
        typeReadings(voltageHigh, "100", "100.000", "100.31", "");
        QVERIFY2(lines(CAL_RECORD_VERDICTS).find("as found 100.31 (error 0.310)") != std::string::npos,
                 lines(CAL_RECORD_VERDICTS).c_str());
        QVERIFY(lines(CAL_RECORD_VERDICTS).find("Overall verdict: fail") != std::string::npos);

        // The button sends what it always sends; the record keeps the press.
        meter_->clearReceived();
        // Item 1 is the high voltage point. Selecting it in code is followed by the commit event
        // that a user's click would bring, so that the page takes up the choice before the
        // calibrate press.
        SetActiveTreeItem(testing::panels().calPage, CAL_VOLT_POINTS, 1);
        calibration::window::CalSliders(testing::panels().calPage, CAL_VOLT_POINTS, EVENT_COMMIT, &s, 0, 0);
        press(testing::panels().calPage, CAL_VOLT_CALIBRATE, calibration::window::CalRecord);
        // The list was cleared just before, so this proves that the press sent one command and
        // that keeping a record added nothing to it.
        QCOMPARE(meter_->received(), std::vector<std::string>{"CVH"});
        QCOMPARE(testing::statusText(), std::string("Voltage point Calibrated at 30990!"));
        QCOMPARE(QString::fromStdString(s.calibration.record.points[0].command), "CVH");
        QCOMPARE(s.calibration.record.points[0].returned, std::vector<std::int32_t>{30990});
        // A press for a point the record lacks is not kept, and says so.
        meter_->clearReceived();
        // Item 0 is the low point, for which no readings were entered. The command still goes to
        // the meter; only the record leaves the press out.
        SetActiveTreeItem(testing::panels().calPage, CAL_VOLT_POINTS, 0);
        calibration::window::CalSliders(testing::panels().calPage, CAL_VOLT_POINTS, EVENT_COMMIT, &s, 0, 0);
        press(testing::panels().calPage, CAL_VOLT_CALIBRATE, calibration::window::CalRecord);
        QCOMPARE(meter_->received(), std::vector<std::string>{"CVL"});
        QVERIFY(text(testing::panels().calPage, CAL_RECORD_STATE).find("not kept in the record") != std::string::npos);
        QCOMPARE(s.calibration.record.points.size(), size_t(1));

        // Only the as-left reading is typed. The stored applied value of 100 still counts, so the
        // error is 0.02, within 0.15, and the verdict turns from fail to pass.
        typeReadings(voltageHigh, "", "", "", "100.02");
        QVERIFY(lines(CAL_RECORD_VERDICTS).find("Overall verdict: pass") != std::string::npos);

        // Finish: the certificate where the user saves it, the record closed.
        const QString pdf = dir_.filePath("window-certificate.pdf");
        // The responder answers the file dialog with the certificate path and any other popup with
        // 1. It refers to local variables, so it must be removed before the test function ends.
        SetPopupResponder([&](const PopupCall &call) {
            if (call.kind != PopupCall::FileSelect)
                return 1;
            *call.path = pdf.toStdString();
            return VAL_NEW_FILE_SELECTED;
        });
        SetCtrlVal(testing::panels().calPage, CAL_RECORD_REMARKS, "Adjusted at the high point.");
        // Finishing empties the session's path, so a copy is needed to read the file afterwards.
        const std::string recordPath = s.calibration.recordPath;
        press(testing::panels().calPage, CAL_RECORD_FINISH, calibration::window::CalRecordFinish);
        SetPopupResponder({});
        // A result of 0 means that the state text begins with these words; the path that follows
        // is not compared.
        QVERIFY2(
            text(testing::panels().calPage, CAL_RECORD_STATE).find("Record WIN-1 finished; certificate saved to") == 0,
            text(testing::panels().calPage, CAL_RECORD_STATE).c_str());
        QVERIFY(s.calibration.recordPath.empty());
        calibration::CalibrationRecord kept;
        calibration::Refusal why;
        QVERIFY(calibration::ReadRecordFile(recordPath, &kept, &why));
        QVERIFY(!kept.open());
        QCOMPARE(QString::fromStdString(kept.remarks), "Adjusted at the high point.");
        QCOMPARE(QString::fromStdString(kept.meter.firmware), "6.50");
        QFile history(dir_.filePath("data/Quillspan/history.jsonl"));
        QVERIFY(history.open(QIODevice::ReadOnly));
        QVERIFY(history.readAll().contains("calibration record WIN-1 finished"));

        // A missing tool fails the test, since skipping it would leave the certificate's content
        // unchecked without anyone noticing.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed to read the certificate");
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(10000));
        // Compatibility normalization turns ligatures such as the joined fi back into plain
        // letters, without which "certificate" might not be found. Runs of spaces and line breaks
        // from the layout then shrink to single spaces, so that phrases match.
        const QString shown =
            QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
        for (const char *words : {"Calibration certificate", "Certificate number WIN-1", "page 1 of 1", "TT-7",
                                  "A. Tech", "DKD-CAL-1", "Guard-banded acceptance", "Overall verdict: pass"})
            QVERIFY2(shown.contains(words), qPrintable(QString(words) + " not in: " + shown));
    }
};

// The window and its dialogs are widgets, so this test needs a full application object.
QTEST_MAIN(CalibrationRecordWindowTest)
#include "test_calibration_record_window.moc"
