// SPDX-License-Identifier: MIT
// Calibration access (the password dialog) and the calibration procedures
// against the simulated meter.
#include "support/PseudoTerminal.h"
#include "support/WindowFixture.h"

#include "calibration/PasswordHash.h"
#include "calibration/PasswordStore.h"
#include "calibration/window/CalAccess.h"
#include "calibration/window/CalProcedures.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {

// Finds the open dialog by its object name and its panel handle property, which cleanup() needs to
// discard it. A dialog merely scheduled for deletion can still be among the top-level widgets, so
// the code that closes one sends the DeferredDelete events before asking here again.
QWidget *passwordDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "PASSWORD_PANEL" && top->property("qs_panelHandle").isValid())
            return top;
    return nullptr;
}

// The calibration page is tab 0. It is dimmed while calibration is locked, so the password cases
// read this as their answer.
bool calPageDimmed()
{
    int d = 0;
    GetTabPageAttribute(testing::panels().mainPanel, MAIN_TAB, 0, ATTR_DIMMED, &d);
    return d == 1;
}

int ticked()
{
    int v = 0;
    GetCtrlVal(testing::panels().portPage, PORT_CAL_ENABLE, &v);
    return v;
}

// Sets the box and then calls its handler with EVENT_COMMIT, as a click by the user would end. The
// port page need not be visible for this.
void tick(int value)
{
    SetCtrlVal(testing::panels().portPage, PORT_CAL_ENABLE, value);
    calibration::window::CalCheck(testing::panels().portPage, PORT_CAL_ENABLE, EVENT_COMMIT, &testing::session(), 0, 0);
}

// Types into the dialog as the user would and presses OK.
void typeAndOk(const QString &text)
{
    QWidget *dialog = passwordDialog();
    // QVERIFY in a helper returns from the helper only: the failure is recorded, but the calling
    // case runs on. Its own checks after the call have to stand by themselves.
    QVERIFY(dialog);
    auto *entry = dialog->findChild<QLineEdit *>("PASSWORD_TEXT");
    entry->setFocus();
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(entry, char(c.unicode()));
        else // a key with this text, as a keyboard layout that has it sends
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The click runs the dialog's handler before it returns. Sending the deferred deletions then
    // removes a dialog that accepted the password, so passwordDialog() tells straight away whether
    // it is still open.
    dialog->findChild<QPushButton *>("PASSWORD_OK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int labelColour(int list, int item)
{
    // Starts at -1 so that a failed query is not taken for one of the label colours the cases
    // compare with.
    int c = -1;
    GetTreeItemAttribute(testing::panels().calPage, list, item, ATTR_LABEL_COLOR, &c);
    return c;
}

// Calls the handler the calibrate buttons share, with the button's id to say which. It does not
// pass through the page, so a case can calibrate without first unlocking it with the password.
void calibrate(int button)
{
    calibration::window::CalRecord(testing::panels().calPage, button, EVENT_COMMIT, &testing::session(), 0, 0);
}

void writeFile(const QString &path, const QByteArray &bytes, mode_t mode = 0644)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // The mode is set explicitly because the one a new file gets depends on the umask of whoever
    // runs the tests.
    QCOMPARE(::chmod(path.toLocal8Bit().constData(), mode), 0);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one, and shows in the
    // message of a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QString toolPath()
{
    return QCoreApplication::applicationDirPath() + "/quillspan-calibration-password";
}

// Runs the password tool on `file` with `input` on its standard input.
int runTool(const QString &file, const QByteArray &input, QByteArray *errors = nullptr,
            const std::function<void()> &inChild = {})
{
    // Returns the tool's own exit code, -1 when it did not finish within 10 s, or -2 when a signal
    // ended it. A case that expects 1 therefore also proves that the tool ended by itself.
    QProcess tool;
    // The modifier runs in the child between fork and exec, so a umask or a limit set there
    // touches the tool and not the test process.
    if (inChild)
        tool.setChildProcessModifier(inChild);
    tool.start(toolPath(), {"--file", file});
    tool.write(input);
    // Ends the tool's input, so that a tool asking for more than it was given sees the end of the
    // file instead of waiting.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(10000))
        return -1;
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2;
}

} // namespace

class CalibrationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;

    // The meter comes first, because startMeter() names its pty as port 1 and OpenPort(1) then
    // opens it. Detection is not run here: the model is derived from the version instead. 650
    // gives model 6 with panelMount 1, while 420 lies outside 500 to 699 and gives model 1 with
    // panelMount 0.
    void setUp(int version)
    {
        meter_ = testing::startMeter(version);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), 0);
        testing::session().connection.meter.deviceModel = version >= 500 && version < 700 ? version / 100 : 1;
        testing::session().connection.meter.panelMount = testing::session().connection.meter.deviceModel == 1 ? 0 : 1;
    }

private slots:
    void init() { qunsetenv("QUILLSPAN_CALIBRATION_FILE"); }
    void cleanup()
    {
        // A case that failed may leave the dialog open, so it goes first, while the session it
        // works on still exists. The meter goes last, after closeWindow() has closed the port that
        // leads to it.
        if (QWidget *d = passwordDialog())
            DiscardPanel(d->property("qs_panelHandle").toInt());
        testing::closeWindow();
        meter_.reset();
    }

    void passwordRecords()
    {
        const std::string record = calibration::MakePasswordRecord("xyz!");
        QVERIFY(calibration::IsPasswordRecord(record));
        // The password itself must not be readable in the record that is stored.
        QVERIFY(record.find("xyz!") == std::string::npos);
        QVERIFY(calibration::PasswordMatches(record, "xyz!"));
        QVERIFY(!calibration::PasswordMatches(record, "xyz?"));
        QVERIFY(!calibration::PasswordMatches(record, ""));
        QVERIFY(calibration::MakePasswordRecord("xyz!") != record); // a fresh salt each time
        // A record with the right prefix but a salt and hash of a single zero byte, and then an
        // empty one: neither may match a password, not even the empty one.
        QVERIFY(!calibration::PasswordMatches("pbkdf2-sha256$1$00$00", "xyz!"));
        QVERIFY(!calibration::PasswordMatches("", ""));
        // Hex and decimal digits only: a blank, a slash or a carriage return
        // inside is a damaged record, not one that reads around it.
        for (const std::string &damaged : {record + " ", record + "\r", record.substr(0, 24) + "/" + record.substr(24),
                                           std::string(record).insert(14, " ")})
            QVERIFY2(!calibration::IsPasswordRecord(damaged), damaged.c_str());
    }

    void noMeterClearsTheBox()
    {
        setUp(650);
        // Takes back the model that setUp() filled in, so that ticking the box has to deal with a
        // meter that is not known. The meter then stays silent, and the short timeout keeps the
        // wait small. The outcome is a cleared box, a locked page and no dialog.
        testing::session().connection.meter.deviceModel = 0;
        testing::session().connection.link.Timing().readTimeout = 0.2;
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
        // The window file leaves the entry plain: the masking and the length
        // are set by the code that opens the dialog.
        const int plain = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
        QVERIFY(plain > 0);
        auto *plainEntry = passwordDialog()->findChild<QLineEdit *>("PASSWORD_TEXT");
        QCOMPARE(plainEntry->echoMode(), QLineEdit::Normal);
        // Shows that the limit of six does not come from the window file, so the check further
        // down proves the code that sets it.
        QVERIFY(plainEntry->maxLength() > 6);
        DiscardPanel(plain);
        // The plain dialog has to be really gone before the box is ticked, or passwordDialog()
        // could return it in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        tick(1);
        QWidget *dialog = passwordDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        auto *entry = dialog->findChild<QLineEdit *>("PASSWORD_TEXT");
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        QCOMPARE(entry->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, entry), int('*'));
        QCOMPARE(entry->text(), QString());
        // Eight keys are sent one by one, since the length limit applies to typing; the last two
        // are dropped.
        QTest::keyClicks(entry, "abcdefgh");
        QCOMPARE(entry->text(), QString("abcdef")); // six characters at most
        entry->clear();

        // These differ from the right password in case alone, by a letter missing at either end,
        // or by being empty. After each the dialog must still be open with its entry cleared,
        // which also lets the next one be typed from the start.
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

    // Two ways out without a password, the Cancel button after a wrong try and the close box
    // before any try. Both must clear the tick as well, or the box would claim access to a page
    // that is locked.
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
        passwordDialog()->close(); // the window's close box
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
        tool.start(QCoreApplication::applicationDirPath() + "/quillspan-calibration-password", {"--file", file});
        // The tool wants the password twice, the second time to confirm it, one per line.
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
        // The factory password must stop working once a file sets another. The refusal leaves the
        // dialog open, so the next try goes into the same one.
        typeAndOk("plinth");
        QVERIFY(calPageDimmed());
        typeAndOk("k3y!");
        QVERIFY(!calPageDimmed());
    }

    // Only a password file that is not there at all leaves the factory
    // password; one that exists but cannot be used, or may have been
    // written by someone else, locks calibration and says why.
    void aPasswordFileThatCannotBeUsedLocks_data()
    {
        // The second column is a part of the message expected from ReadPasswordFile(). An empty
        // one is found in any message, so the case also compares whether both are empty; otherwise
        // the row without a file would accept a problem.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // empty: the factory password holds
        QTest::newRow("no file at all") << "none"
                                        << "";
        QTest::newRow("empty") << "empty"
                               << "is empty";
        QTest::newRow("binary") << "binary"
                                << "holds no calibration password";
        QTest::newRow("a folder") << "folder"
                                  << "is not a regular file";
        QTest::newRow("a FIFO") << "fifo"
                                << "is not a regular file";
        QTest::newRow("a link to nothing") << "dangling"
                                           << "cannot be read";
        QTest::newRow("cut short before the hash") << "cut"
                                                   << "holds no calibration password";
        QTest::newRow("key renamed") << "renamed"
                                     << "holds no calibration password";
        QTest::newRow("two passwords") << "twice"
                                       << "more than one";
        QTest::newRow("damaged hash") << "damaged"
                                      << "holds a damaged calibration password";
        QTest::newRow("group may write") << "group-writable"
                                         << "may be written by others";
        QTest::newRow("anyone may write") << "world-writable"
                                          << "may be written by others";
        QTest::newRow("owned by another user") << "other-owner"
                                               << "belongs to another user";
        QTest::newRow("huge") << "huge"
                              << "too large";
    }
    void aPasswordFileThatCannotBeUsedLocks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString file = dir.filePath("calibration.ini");
        // A valid file text to start from. The rows that damage it change one thing each, so a
        // refusal can be put down to that change.
        const QByteArray good =
            QByteArray::fromStdString(calibration::PasswordFileText(calibration::MakePasswordRecord("k3y!")));
        // The kind "none" matches no branch, so its file is never made. The binary content gives
        // its length, 10, because it holds zero bytes that would otherwise end it early. The "cut"
        // file stops after "Pass", four characters into the key, so no key is left to find.
        if (kind == "empty")
            writeFile(file, "");
        else if (kind == "binary")
            writeFile(file, QByteArray("\x7f"
                                       "ELF\x02\x01\x00\x00\xff\xfe",
                                       10));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("calibration.ini"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(file.toLocal8Bit().constData(), 0644), 0);
        else if (kind == "dangling")
            QVERIFY(QFile::link(dir.filePath("gone.ini"), file));
        else if (kind == "cut")
            writeFile(file, good.left(good.indexOf("Password=") + 4));
        else if (kind == "renamed")
            writeFile(file, QByteArray(good).replace("Password=", "Passwort="));
        else if (kind == "twice")
            writeFile(file, good + "Password=" + good.mid(good.indexOf('=') + 1));
        else if (kind == "damaged")
            writeFile(file, good.left(good.size() - 4) + "\n"); // three digits of the hash lost
        else if (kind == "group-writable")
            writeFile(file, good, 0664);
        else if (kind == "world-writable")
            writeFile(file, good, 0646);
        else if (kind == "other-owner") {
            // chown to another user needs root, so the row is skipped for anyone else. As root,
            // any other owner than user 0 makes the file a stranger's.
            if (::geteuid() != 0)
                QSKIP("only root can give a file away");
            writeFile(file, good);
            QCOMPARE(::chown(file.toLocal8Bit().constData(), 65534, 65534), 0);
        } else if (kind == "huge")
            writeFile(file, good + QByteArray(100000, ';'));
        qputenv("QUILLSPAN_CALIBRATION_FILE", file.toLocal8Bit());

        // The reader is asked directly first, for its reason, and the dialog afterwards, for what
        // the user meets.
        const calibration::PasswordFile read = calibration::ReadPasswordFile(file.toStdString());
        QVERIFY2(QString::fromStdString(read.problem).contains(problem), read.problem.c_str());
        QCOMPARE(read.problem.empty(), problem.isEmpty());

        setUp(650);
        tick(1);
        // The password written in the good text opens the page in none of the rows: the file is
        // either refused or not there. The factory password then opens it only where there was no
        // problem. typeAndOk() needs an open dialog, so a locked calibration still has to show
        // one.
        typeAndOk("k3y!");
        QVERIFY(calPageDimmed());
        typeAndOk("plinth");
        QCOMPARE(calPageDimmed(), !problem.isEmpty());
    }

    // What the tool accepts: the password the dialog will take, as the
    // dialog counts characters, with a CRLF line end dropped.
    void thePasswordTool_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("typed"); // what then opens the page
        QTest::newRow("CRLF line ends") << QByteArray("k3y!\r\nk3y!\r\n") << 0 << "k3y!";
        // Six characters but twelve bytes in UTF-8. It is accepted, while seven plain letters are
        // refused in the next row, so the limit counts characters and not bytes.
        QTest::newRow("six characters of two bytes")
            << QByteArray("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa9\xc3\xa8\n"
                          "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa9\xc3\xa8\n")
            << 0 << QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa9\xc3\xa8");
        QTest::newRow("seven characters") << QByteArray("abcdefg\nabcdefg\n") << 1 << "";
        QTest::newRow("empty") << QByteArray("\n\n") << 1 << "";
        // The literal is split after the escape because a following "b" is a hex digit and would
        // be read as part of it.
        QTest::newRow("a control character") << QByteArray("a\x1b"
                                                           "b\na\x1b"
                                                           "b\n")
                                             << 1 << "";
        QTest::newRow("a tab") << QByteArray("a\tb\na\tb\n") << 1 << "";
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe\n\xff\xfe\n") << 1 << "";
        QTest::newRow("the entries differ") << QByteArray("abc\nabd\n") << 1 << "";
    }
    void thePasswordTool()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const QString file = dir.filePath("calibration.ini");
        const QByteArray old =
            QByteArray::fromStdString(calibration::PasswordFileText(calibration::MakePasswordRecord("old")));
        // The old file is writable by anyone on purpose: a tool that kept its mode, or wrote into
        // it in place, would fail the check of the permissions below.
        writeFile(file, old, 0666);
        QByteArray errors;
        // A careless umask and a loose old file: the new file is still
        // writable by its owner only.
        QCOMPARE(runTool(file, input, &errors, [] { ::umask(0); }), exitCode);
        // A refused password must say something on standard error and leave the old file as it
        // was, byte for byte.
        if (exitCode != 0) {
            QVERIFY(!errors.isEmpty());
            QCOMPARE(readFile(file), old);
            return;
        }
        // This is mode 0644. Qt reports the owner's rights and also those of the user running the
        // test, who is the owner here, so both pairs of flags appear.
        QCOMPARE(QFileInfo(file).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
        qputenv("QUILLSPAN_CALIBRATION_FILE", file.toLocal8Bit());
        setUp(650);
        tick(1);
        // The old password must be refused before the new one is tried, which shows that it was
        // replaced and not merely joined by another.
        typeAndOk("old");
        QVERIFY(calPageDimmed());
        typeAndOk(typed);
        QVERIFY(!calPageDimmed());
    }

    // A write that cannot finish fails the tool and leaves the old file;
    // a FIFO or a device is refused at once.
    void aFailedWriteKeepsTheOldPassword()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("calibration.ini");
        const QByteArray old =
            QByteArray::fromStdString(calibration::PasswordFileText(calibration::MakePasswordRecord("old")));
        writeFile(file, old);
        QByteArray errors;
        // Writing stops after 40 bytes, as on a full disk.
        QCOMPARE(runTool(file, "k3y!\nk3y!\n", &errors,
                         [] {
                             // Writing past this limit raises SIGXFSZ, which ends a process that
                             // does nothing about it, and runTool() would then return -2. The
                             // expected 1 means that the tool took the failed write as an error
                             // and reported it.
                             rlimit small{40, 40};
                             ::setrlimit(RLIMIT_FSIZE, &small);
                         }),
                 1);
        QVERIFY2(errors.contains("cannot be written"), errors.constData());
        QCOMPARE(readFile(file), old);
        // Nothing but the old file may be left in the folder. Hidden files are listed too, so a
        // half-written temporary one would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calibration.ini"});

        const QString fifo = dir.filePath("fifo");
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
        // Opening a FIFO for writing blocks until somebody reads it, and /dev/full accepts the
        // open but fails the write. The time limit shows that the tool did not hang on either; it
        // lies below the 10 s after which runTool() gives up.
        for (const QString &target : {QString("/dev/full"), fifo}) {
            QElapsedTimer t;
            t.start();
            QCOMPARE(runTool(target, "k3y!\nk3y!\n", &errors), 1);
            QVERIFY(t.elapsed() < 5000);
            QVERIFY2(errors.contains("is not a regular file"), errors.constData());
        }
        std::string why;
        // The same refusal without the tool in between. The FIFO must still be one afterwards, so
        // it was not replaced by a regular file.
        QVERIFY(!calibration::StorePasswordRecord(fifo.toStdString(), calibration::MakePasswordRecord("k3y!"), &why));
        QVERIFY2(why.find("is not a regular file") != std::string::npos, why.c_str());
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }

    // Interrupted while echo is off, the tool gives the terminal its echo back.
    void theToolRestoresEchoWhenInterrupted()
    {
        // Declared before the process, so that the terminal is closed only after the process using
        // it is gone.
        const testing::PseudoTerminal terminal;
        QVERIFY(!terminal.name().isEmpty());
        QTemporaryDir dir;
        QProcess tool;
        tool.setStandardInputFile(terminal.name());
        tool.start(toolPath(), {"--file", dir.filePath("calibration.ini")});
        QVERIFY(tool.waitForStarted());
        // The signal must not be sent earlier: one that arrives before the echo is off would leave
        // nothing to restore, and the case would pass without proving anything.
        QVERIFY2(terminal.waitForEchoOff(), "the tool never switched echo off");
        ::kill(pid_t(tool.processId()), SIGINT);
        QVERIFY(tool.waitForFinished(5000));
        // Qt reports an end by a signal as CrashExit. The tool therefore has to restore the echo
        // and then still die of the signal, so that a calling shell can see it was interrupted.
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit); // ended by the signal
        QVERIFY(terminal.echoOn());
        QVERIFY(!QFile::exists(dir.filePath("calibration.ini")));
    }

    void pointCommands_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("status");
        // The low point reads 1234 because the case gives the meter that value; the other rows
        // expect readings the simulator holds by itself.
        QTest::newRow("TC low") << 650 << int(CAL_TC_CALIBRATE) << int(CAL_TC_POINTS) << 0 << "TCL"
                                << "TC point Calibrated at 1234!";
        QTest::newRow("TC middle, panel-mount") << 650 << int(CAL_TC_CALIBRATE) << int(CAL_TC_POINTS) << 1 << "TCM"
                                                << "TC point Calibrated at 16420!";
        // The same index as the row above but another command: a standard meter has no middle
        // point, so its second entry is the high one and sends TCH instead of TCM.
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
        // A value of the test's own, so that the status is shown to carry what the meter answered
        // and not a fixed text.
        m.cal.tcLow = 1234;
        meter_->setState(m);
        testing::PopupRecorder popups;
        SetActiveTreeItem(testing::panels().calPage, list, index);
        // Making an item active does not by itself count as the user's choice here, so the list's
        // handler is called as a click would call it. calibrate() then works on that index.
        calibration::window::CalSliders(testing::panels().calPage, list, EVENT_COMMIT, &testing::session(), 0, 0);
        calibrate(button);
        // The comparison is with the whole list of commands, so a second command or a repeated one
        // fails as well.
        QCOMPARE(meter_->received(), std::vector<std::string>{sent.toStdString()});
        QCOMPARE(QString::fromStdString(testing::statusText()), status);
        int n = 0;
        GetNumListItems(testing::panels().calPage, list, &n);
        // Looks at every entry of the list: the calibrated one is red and the others must have
        // stayed black.
        for (int i = 0; i < n; ++i)
            QCOMPARE(labelColour(list, i), i == index ? VAL_DK_RED : VAL_BLACK);
        QVERIFY(!testing::inputLocked(testing::panels().calPage));
    }

    // The user clicks a point: the tick moves to it, and Calibrate
    // calibrates the ticked point.
    void theTickedPointIsCalibrated_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("sent");
        QTest::newRow("TC high") << int(CAL_TC_POINTS) << int(CAL_TC_CALIBRATE) << 2 << "TCH";
        QTest::newRow("TC middle") << int(CAL_TC_POINTS) << int(CAL_TC_CALIBRATE) << 1 << "TCM";
        QTest::newRow("current high") << int(CAL_CURR_POINTS) << int(CAL_CURR_CALIBRATE) << 1 << "CCH";
        QTest::newRow("voltage high") << int(CAL_VOLT_POINTS) << int(CAL_VOLT_CALIBRATE) << 1 << "CVH";
    }
    void theTickedPointIsCalibrated()
    {
        QFETCH(int, list);
        QFETCH(int, button);
        QFETCH(int, index);
        QFETCH(QString, sent);
        setUp(650);
        testing::PopupRecorder popups;
        // Opens the page directly, without the password. The window has to be shown on this tab
        // because a real mouse click needs an item that is laid out on the screen.
        SetTabPageAttribute(testing::panels().mainPanel, MAIN_TAB, 0, ATTR_DIMMED, 0);
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 0);
        DisplayPanel(testing::panels().mainPanel);
        QTreeWidget *tree = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!tree)
                tree = top->findChild<QTreeWidget *>(controlName(list));
        QVERIFY(tree);
        // The iterator starts at the first entry and steps once for each index, so index 2 ends on
        // the third. visualItemRect() counts from the viewport, which is why the click goes there
        // and not to the tree itself.
        QTreeWidgetItemIterator it(tree);
        for (int i = 0; i < index; ++i)
            ++it;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
        int n = 0;
        GetNumListItems(testing::panels().calPage, list, &n);
        for (int i = 0; i < n; ++i) {
            // Starts at -1, which is neither of the two marks, so a failed query fails the
            // comparison. Checking the others for 0 shows that the tick moved and that the former
            // point did not keep its own.
            int mark = -1;
            GetTreeItemAttribute(testing::panels().calPage, list, i, ATTR_SELECTED, &mark);
            QCOMPARE(mark, i == index ? 1 : 0);
        }
        calibrate(button);
        QCOMPARE(meter_->received(), std::vector<std::string>{sent.toStdString()});
    }

    void failedPointsLeaveTheMarks()
    {
        setUp(650);
        testing::PopupRecorder popups;
        calibrate(CAL_CURR_CALIBRATE); // marks the low point
        QCOMPARE(labelColour(CAL_CURR_POINTS, 0), VAL_DK_RED);

        for (const char *reply : {"%CCH 5\r", "%CCL:\r", "%CCL:x5\r"}) { // no "CCL:" tag, or no digits after it
            meter_->setNextReply(reply);
            // The failure text is the same for the three replies, so it is cleared before each;
            // otherwise the text left by one would satisfy the check of the next.
            SetCtrlVal(testing::panels().mainPanel, MAIN_STATUS, "");
            calibrate(CAL_CURR_CALIBRATE);
            QCOMPARE(testing::statusText(), std::string("Current point Calibration incomplete or failed!"));
            // A point calibrated earlier keeps its mark when a later attempt fails, as the failure
            // says nothing against the earlier result.
            QCOMPARE(labelColour(CAL_CURR_POINTS, 0), VAL_DK_RED);
        }

        // An index beyond the list: nothing is sent.
        meter_->clearReceived();
        // The voltage list has a low and a high point, 0 and 1, so 3 names none. The received
        // commands were cleared just before, which makes an empty list proof that nothing went
        // out.
        testing::session().calibration.points.voltPointIndex = 3;
        calibrate(CAL_VOLT_CALIBRATE);
        QVERIFY(meter_->received().empty());
        QCOMPARE(testing::statusText(), std::string("Voltage point Calibration incomplete or failed!"));

        // No reply: only the link's report; the page is usable again.
        testing::session().connection.link.Timing().readTimeout = 0.2;
        meter_->setFault(sim::Fault::NoReply, 1);
        // Cleared so that the count below covers this attempt alone. One popup means that the
        // calibration adds no report of its own to the link's.
        popups.calls.clear();
        calibrate(CAL_TC_CALIBRATE);
        QCOMPARE(popups.calls.size(), size_t(1));
        // This list had no successful calibration before, so its first point is still black.
        QCOMPARE(labelColour(CAL_TC_POINTS, 0), VAL_BLACK);
        QVERIFY(!testing::inputLocked(testing::panels().calPage));
    }

    void coldJunction()
    {
        setUp(650);
        testing::PopupRecorder popups;
        calibrate(CAL_CJ_CALIBRATE);
        double v = 0;
        GetCtrlVal(testing::panels().calPage, CAL_TCJ_VALUE, &v);
        QCOMPARE(v, 23.5);
        GetCtrlVal(testing::panels().calPage, CAL_TCD_VALUE, &v);
        QCOMPARE(v, -1.2);
        GetCtrlVal(testing::panels().calPage, CAL_CJ_TEMP, &v);
        QCOMPARE(v, 25.0);
        QCOMPARE(testing::statusText(), std::string("Cold junction point calibrated Ok."));

        SetCtrlVal(testing::panels().calPage, CAL_CJ_TEMP, 30.0);
        // The meter sends tenths, so 241 is shown as 24.1. The reference, TCC, is missing from
        // this reply: the values that did arrive are shown, the reference keeps the 30.0 set
        // above, and the status reports the calibration as incomplete.
        meter_->setNextReply("%TCJ:241 TCD:-13\r");
        calibrate(CAL_CJ_CALIBRATE);
        GetCtrlVal(testing::panels().calPage, CAL_TCJ_VALUE, &v);
        QCOMPARE(v, 24.1);
        GetCtrlVal(testing::panels().calPage, CAL_CJ_TEMP, &v);
        QCOMPARE(v, 30.0);
        QCOMPARE(testing::statusText(), std::string("Cold junction point calibration incomplete or failed!"));
    }

    // Cold-junction values beyond what the page used to hold are shown as the
    // meter gave them, and the reference sent next is the one shown.
    void coldJunctionBeyondTheOldLimits()
    {
        setUp(650);
        testing::PopupRecorder popups;
        // In tenths again: 123456 becomes 12345.6, -20000 becomes -2000.0 and 2000 becomes 200.0.
        // A field that limited its range would show something else, and the next command would
        // send that limited value instead of 200.0.
        meter_->setNextReply("%TCJ:123456 TCD:-20000 TCC:2000\r");
        calibrate(CAL_CJ_CALIBRATE);
        QCOMPARE(testing::statusText(), std::string("Cold junction point calibrated Ok."));
        double v = 0;
        GetCtrlVal(testing::panels().calPage, CAL_TCJ_VALUE, &v);
        QCOMPARE(v, 12345.6);
        GetCtrlVal(testing::panels().calPage, CAL_TCD_VALUE, &v);
        QCOMPARE(v, -2000.0);
        GetCtrlVal(testing::panels().calPage, CAL_CJ_TEMP, &v);
        QCOMPARE(v, 200.0);
        // Drops the command that fetched these values, so that the list compared below holds the
        // next one only.
        meter_->clearReceived();
        calibrate(CAL_CJ_TEMP_CALIBRATE);
        QCOMPARE(meter_->received(), std::vector<std::string>{"TCC200.0"});
    }

    void coldJunctionTemperature()
    {
        setUp(650);
        testing::PopupRecorder popups;
        SetCtrlVal(testing::panels().calPage, CAL_CJ_TEMP, 23.5);
        calibrate(CAL_CJ_TEMP_CALIBRATE);
        // The temperature goes out in degrees with one decimal, unlike the replies, which come in
        // tenths.
        QCOMPARE(meter_->received(), std::vector<std::string>{"TCC23.5"});
        QCOMPARE(testing::statusText(), std::string("Cold junction Temp_Accue calibrated at 23.5"));
        // A refusal by the meter must replace the success text from the first attempt, although
        // the value sent is the same.
        meter_->setNextReply("%NAK\r");
        calibrate(CAL_CJ_TEMP_CALIBRATE);
        QCOMPARE(testing::statusText(), std::string("Cold junction Temp_Accue calibration incomplete or failed!"));
    }
};

QTEST_MAIN(CalibrationTest)
#include "test_calibration.moc"
