// SPDX-License-Identifier: MIT
// A configuration file opened from outside the Config page: named on the
// command line or dropped on the window.  Both load it exactly as "Load
// file..." does, and --help and --version answer without a window.
#include "support/WindowFixture.h"

#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "files/SettingsFile.h"
#include "files/window/ConfigFiles.h"
#include "shell/app/CommandLine.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;
using editor::SettingsArray;

namespace {

// Everything a load can change: the record, the array, the summary, the
// controls of the Input and Port pages, the file name and the status line.
struct Shown {
    SettingsArray record{};
    SettingsArray array{};
    std::vector<std::string> summary;
    std::vector<double> controls;
    std::string fileName;
    std::string status;
    bool operator==(const Shown &) const = default;
};

Shown shown()
{
    Shown s;
    s.record = editor::SettingsToArray(testing::session().model.Settings());
    s.array = testing::session().model.Array();
    s.summary = testing::summaryLines();
    for (int control : {INPUT_TC_TYPE, INPUT_TC_OFFSET, INPUT_DEADBAND, INPUT_VRANGE_HIGH, INPUT_VRANGE_LOW,
                        INPUT_IRANGE_HIGH, INPUT_IRANGE_LOW, INPUT_ALARM_HIGH, INPUT_ALARM_LOW, INPUT_HIGH_ALARM_ON,
                        INPUT_LOW_ALARM_ON, INPUT_SCALE_HIGH, INPUT_SCALE_LOW}) {
        double v = 0;
        GetCtrlVal(testing::panels().inputPage, control, &v);
        s.controls.push_back(v);
    }
    int index = 0;
    GetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, &index);
    s.controls.push_back(index);
    GetCtrlIndex(testing::panels().inputPage, INPUT_DECIMAL_RING, &index);
    s.controls.push_back(index);
    int talk = 0;
    GetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, &talk);
    s.controls.push_back(talk);
    GetCtrlVal(testing::panels().configPage, CONFIG_FILE_NAME, &s.fileName);
    s.status = testing::statusText();
    return s;
}

// A voltage set far from the simulated meter's own settings.
SettingsArray voltageSet()
{
    SettingsArray a{};
    a[0] = 1;
    a[1] = 31;
    a[2] = 2;
    a[3] = 10;
    a[4] = 1;
    a[5] = 20;
    a[6] = 4;
    a[7] = 812.5f;
    a[8] = 1;
    a[9] = -40;
    a[11] = 1500;
    a[12] = -250;
    a[13] = 1.5f;
    a[16] = 7;
    return a;
}

QString writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return {};
    return path;
}

QByteArray fileText(const SettingsArray &a)
{
    return QByteArray::fromStdString(files::EncodeSettingsFile(a));
}

QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "MAIN_PANEL" && w->isVisible())
            return w;
    return nullptr;
}

// Drags `urls` over `target` with the given actions and drops them unless
// the drag is refused; true when it was accepted.
bool dragAndDrop(QWidget *target, const QList<QUrl> &urls, Qt::DropActions actions, Qt::DropAction *droppedAs = nullptr)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction); // as a file manager proposes
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    if (droppedAs)
        *droppedAs = drop.dropAction();
    return drop.isAccepted();
}

// Runs the built window program with `arguments` (under `locale`, when
// given); its exit code, or -2 when it did not end within 10 s.
int runProgram(const QStringList &arguments, bool withDesktop, QByteArray *out, QByteArray *err,
               const QString &locale = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    if (withDesktop)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    if (!locale.isEmpty()) {
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        env.remove("LANGUAGE");
    }
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/quillspan", arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return -2;
    }
    *out = p.readAllStandardOutput();
    *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
}

} // namespace

class OpenFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<sim::MeterSimulator> meter_;
    std::optional<Shown> plain_; // what a start-up without a file shows

    // Start-up as the program runs it (each takes a few seconds: detection
    // waits as the meter needs), against the simulated meter.
    void startUp(const std::string &fileToOpen = {})
    {
        testing::session().fileToOpen = fileToOpen;
        testing::PopupRecorder quiet;
        shell::app::FinishStartup(testing::session());
        QVERIFY(quiet.calls.empty());
    }
    void restart()
    {
        testing::closeWindow();
        QVERIFY(testing::loadWindow());
    }
    void pressLoad(const QString &path)
    {
        SetPopupResponder([&](const PopupCall &call) {
            *call.path = path.toStdString();
            return VAL_EXISTING_FILE_SELECTED;
        });
        files::window::LoadConfig(testing::panels().configPage, CONFIG_LOAD, EVENT_COMMIT, &testing::session(), 0, 0);
        SetPopupResponder({});
    }
    // What "Load file..." shows for `path` pressed right after a plain
    // start-up (in a fresh window).
    Shown loadedByTheButton(const QString &path)
    {
        restart();
        startUp();
        plain_ = shown();
        pressLoad(path);
        return shown();
    }
    const Shown &plain()
    {
        if (!plain_) {
            restart();
            startUp();
            plain_ = shown();
        }
        return *plain_;
    }

private slots:
    void init()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
    }
    void cleanup()
    {
        testing::session().fileToOpen.clear();
        testing::closeWindow();
        meter_.reset();
    }

    // The named file is loaded once the meter has been read: its values win.
    void namedFileLoadsAfterTheRead()
    {
        const QString path = writeFile(dir_.filePath("named.qsf"), fileText(voltageSet()));
        startUp(path.toStdString());
        const Shown named = shown();
        QCOMPARE(named.status, std::string("Configuration file loaded successfully!"));
        QCOMPARE(named.fileName, path.toStdString());
        QCOMPARE(named.record[7], 812.5f);
        QVERIFY(named == loadedByTheButton(path));
    }

    void badNamedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("16 numbers") << QByteArray("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    }
    void badNamedFileChangesNothing()
    {
        QFETCH(QByteArray, text);
        const QString path = dir_.filePath("bad.qsf");
        QFile::remove(path);
        if (!text.isEmpty())
            QVERIFY(!writeFile(path, text).isEmpty());
        Shown expected = plain();
        QCOMPARE(expected.status, std::string("Status read OK!"));
        expected.status = "Error loading configuration file";

        restart();
        startUp(path.toStdString());
        QVERIFY(shown() == expected);
        pressLoad(path);
        QVERIFY(shown() == expected);
    }

    // The name as given, relative or not, becomes the full path the page shows.
    void namedFileBecomesAFullPath()
    {
        QCOMPARE(shell::app::FileToOpen({"quillspan"}), std::string());
        QCOMPARE(shell::app::FileToOpen({"quillspan", "bench.qsf"}),
                 QDir::current().absoluteFilePath("bench.qsf").toStdString());
        QCOMPARE(shell::app::FileToOpen({"quillspan", "/srv/../srv/a.qsf"}), std::string("/srv/a.qsf"));
    }

    // Dropped on a text box of the Config page (which takes text drops of its
    // own), the file loads as the button loads it, and is copied, not moved.
    void dropLoadsAsLoadDoes()
    {
        const QString path = writeFile(dir_.filePath("Dropped.QSF"), fileText(voltageSet()));
        startUp();
        QWidget *window = mainWindow();
        QVERIFY(window);
        auto *textBox = window->findChild<QWidget *>("CONFIG_FILE_NAME");
        QVERIFY(textBox);
        Qt::DropAction droppedAs = Qt::IgnoreAction;
        QVERIFY(dragAndDrop(textBox, {QUrl::fromLocalFile(path)}, Qt::CopyAction | Qt::MoveAction, &droppedAs));
        QCOMPARE(droppedAs, Qt::CopyAction);
        QTRY_COMPARE(testing::statusText(), std::string("Configuration file loaded successfully!"));
        QVERIFY(QFile::exists(path));
        QVERIFY(shown() == loadedByTheButton(path));
    }

    // Refused drags, and a drop while an operation holds the Load button,
    // change nothing; once the button is free again a drop loads.
    void otherDropsChangeNothing()
    {
        const QUrl good = QUrl::fromLocalFile(writeFile(dir_.filePath("good.qsf"), fileText(voltageSet())));
        const QUrl text = QUrl::fromLocalFile(writeFile(dir_.filePath("notes.txt"), fileText(voltageSet())));
        startUp();
        const Shown before = shown();
        QWidget *window = mainWindow();
        QVERIFY(window);
        const struct {
            const char *what;
            QList<QUrl> urls;
            Qt::DropActions actions;
        } refused[] = {
            {"not a .qsf", {text}, Qt::CopyAction},
            {"two files", {good, good}, Qt::CopyAction},
            {"not a local file", {QUrl("https://example.com/good.qsf")}, Qt::CopyAction},
            {"move only", {good}, Qt::MoveAction},
        };
        for (const auto &r : refused) {
            QVERIFY2(!dragAndDrop(window, r.urls, r.actions), r.what);
            QTest::qWait(20);
            QVERIFY2(shown() == before, r.what);
        }

        SetInputMode(testing::panels().configPage, -1, 0);
        QVERIFY(dragAndDrop(window, {good}, Qt::CopyAction));
        QTest::qWait(20);
        SetInputMode(testing::panels().configPage, -1, 1);
        QVERIFY(shown() == before);
        QVERIFY(dragAndDrop(window, {good}, Qt::CopyAction));
        QTRY_COMPARE(testing::statusText(), std::string("Configuration file loaded successfully!"));
    }

    // --help and --version answer with no desktop at all, and no window.
    void helpAndVersionNeedNoDesktop()
    {
        QByteArray out, err;
        QCOMPARE(runProgram({"--version"}, false, &out, &err), 0);
        QVERIFY2(QRegularExpression("^quillspan \\d+\\.\\d+\n$").match(QString(out)).hasMatch(), out.constData());
        QCOMPARE(runProgram({"--help"}, false, &out, &err), 0);
        QVERIFY2(out.contains("[FILE.qsf]") && out.contains("--version") && out.contains("QX-2700"), out.constData());
        QCOMPARE(runProgram({"-platform", "offscreen", "-h"}, false, &out, &err), 0);
        QVERIFY(out.contains("[FILE.qsf]"));
    }

    void wrongArgumentsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("two files") << QStringList{"a.qsf", "b.qsf"} << "one FILE.qsf at most";
        // One argument, named as given, never its letters one by one.
        QTest::newRow("file name with a dash")
            << QStringList{"-x.qsf"}
            << "quillspan: the argument -x.qsf is not an option of quillspan; to open a file whose name starts "
               "with a dash, put -- before it: quillspan -- -x.qsf\n";
    }
    // With a desktop and without one: the arguments are judged first.
    void wrongArgumentsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        for (const bool desktop : {true, false}) {
            QByteArray out, err;
            QCOMPARE(runProgram(arguments, desktop, &out, &err), 1);
            QVERIFY2(err.contains(message.toUtf8()), err.constData());
        }
    }

    // Qt's own options pass, before the file or after it; with no desktop
    // the program then says so (status 255).
    void qtOptionsPass()
    {
        QByteArray out, err;
        QCOMPARE(runProgram({"-style", "fusion", "-reverse", "a.qsf", "-qwindowtitle=Bench"}, false, &out, &err), 255);
        QVERIFY2(err.contains("no desktop"), err.constData());
        QCOMPARE(shell::app::FileToOpen({"quillspan", "-platform", "offscreen", "a.qsf", "--style=fusion"}),
                 QDir::current().absoluteFilePath("a.qsf").toStdString());
    }

    // The help and the refusals in the locale's language; in the C locale
    // the English source word for word.
    void speaksTheLocaleLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << "Reads, edits, writes and calibrates a QX-2700 process meter over RS-232.\n"
                              << "Liest, bearbeitet, schreibt und kalibriert ein QX-2700-Prozessmessgerät über "
                                 "RS-232.\n";
        QTest::newRow("help's option") << QStringList{"-h"} << 0
                                       << "The meter's port for this run: a device path, rfc2217://HOST:PORT or "
                                          "socket://HOST:PORT."
                                       << "Der Port des Geräts für diesen Lauf: ein Gerätepfad, rfc2217://HOST:PORT "
                                          "oder socket://HOST:PORT.";
        QTest::newRow("two files") << QStringList{"a.qsf", "b.qsf"} << 1 << "quillspan: give one FILE.qsf at most\n"
                                   << "quillspan: höchstens eine FILE.qsf angeben\n";
        QTest::newRow("file name with a dash")
            << QStringList{"-x.qsf"} << 1
            << "quillspan: the argument -x.qsf is not an option of quillspan; to open a file whose name starts "
               "with a dash, put -- before it: quillspan -- -x.qsf\n"
            << "quillspan: das Argument -x.qsf ist keine Option von quillspan; um eine Datei zu öffnen, deren Name "
               "mit einem Bindestrich beginnt, -- davor setzen: quillspan -- -x.qsf\n";
    }
    void speaksTheLocaleLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, english);
        QFETCH(QString, german);
        for (const auto &[locale, says] : {std::pair{"C", english}, {"de_DE.UTF-8", german}}) {
            QByteArray out, err;
            QCOMPARE(runProgram(arguments, true, &out, &err, locale), status);
            // The help wraps its lines where it likes.
            const QString said = QString::fromUtf8(status == 0 ? out : err).simplified();
            QVERIFY2(said.contains(says.simplified()), qPrintable(QString(locale) + ":\n" + said));
        }
    }

    // After "--" a name that starts with a dash is the file to open.
    void dashedFileNameAfterTheEndOfOptions()
    {
        const std::string file = shell::app::FileToOpen({"quillspan", "--", "-x.qsf"});
        QVERIFY2(QString::fromStdString(file).endsWith("/-x.qsf"), file.c_str());
        QVERIFY(QFileInfo(QString::fromStdString(file)).isAbsolute());
    }
};

QTEST_MAIN(OpenFileTest)
#include "test_open_file.moc"
