// SPDX-License-Identifier: MIT
// The five program settings kept between runs in the settings file.
#include "support/WindowFixture.h"

#include "files/window/ConfigFiles.h"
#include "shell/SettingsStore.h"
#include "shell/app/ProgramSettings.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"
#include "shell/window/WindowState.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {

// Tests how the program settings are read at start-up and written back on quitting, working on
// real files while a recorder collects the messages. The usual path is that writeSettings lays
// down a text, start() runs the first half of start-up and returns the messages raised, and the
// test looks at the session's options. QuitProgram then saves, and storedValues reads the file
// back. Where a test works with controls or the window's place, FinishStartupQuietly has to follow
// start(). The settings file and the QUILLSPAN_SETTINGS variable outlive a test function, so a
// test that redirects the variable puts it back.
const char *kRetrieval = "Some program information could not be retrieved. Defaults will be used.";

void writeSettings(const QByteArray &text)
{
    QFile f(QString::fromStdString(testing::settingsFile()));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// QSettings presents the [General] section of an INI file as keys without a group, so childKeys()
// at the root finds them. The QMap sorts them, which is why the tests compare keys() with an
// alphabetical list.
QMap<QString, QString> storedValues()
{
    QSettings file(QString::fromStdString(testing::settingsFile()), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString &key : file.childKeys())
        values[key] = file.value(key).toString();
    return values;
}

// Starts the program's first half on the settings file as it stands.
std::vector<std::string> start()
{
    // The recorder has to exist before the window is loaded, because the messages of interest are
    // raised during the load. A failed load comes back as a text of its own, so it matches neither
    // an empty list nor kRetrieval.
    testing::PopupRecorder popups;
    if (!testing::loadWindow(false))
        return {"window not loaded"};
    return popups.messages();
}

// Asks for the qs_panelHandle property as well as the object name, and returns null when no
// top-level widget has both.
QWidget *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "MAIN_PANEL" && top->property("qs_panelHandle").isValid())
            return top;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for its namesake. The helpers at the end are under plain private so that they are not run
// as tests.
class ProgramSettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and every data row, also after a failed one, so the next
    // start() does not meet a window left open.
    void cleanup() { testing::closeWindow(); }

    void noFileYet()
    {
        QFile::remove(QString::fromStdString(testing::settingsFile()));
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
        QCOMPARE(int(testing::session().options.comPort), 1); // the window definition's values
        QCOMPARE(testing::session().options.baudRate, 9600);
        QCOMPARE(testing::session().options.logToFile, 0);
        QCOMPARE(testing::session().options.history, 0);
        testing::PopupRecorder popups;
        // Quitting must create the file with all five values, even though none was there to read.
        shell::app::QuitProgram(testing::session());
        QVERIFY(popups.calls.empty());
        const auto values = storedValues();
        QCOMPARE(values.keys(), (QStringList{"BAUD", "COM", "HIST", "LOGTF", "NOINTRO"}));
        QCOMPARE(values["BAUD"], QString("9600"));
    }

    void fiveValuesAreRead()
    {
        writeSettings("[General]\nCOM=33\nBAUD=19200\nLOGTF=1\nHIST=77\nNOINTRO=1\n");
        QVERIFY(start().empty());
        QCOMPARE(int(testing::session().options.comPort), 33);
        QCOMPARE(testing::session().options.baudRate, 19200);
        QCOMPARE(testing::session().options.logToFile, 1);
        QCOMPARE(testing::session().options.history, 77);
        QCOMPARE(testing::session().options.noIntroSound, 1);
        // The options were already right after the first half of start-up. The controls on the
        // port page are looked at once the second half has run too.
        FinishStartupQuietly();
        int shown = 0;
        GetCtrlVal(testing::panels().portPage, PORT_BAUD, &shown);
        QCOMPARE(shown, 19200);
        GetCtrlVal(testing::panels().portPage, PORT_LOG, &shown);
        QCOMPARE(shown, 1);
    }

    void aSixthValueMeansNoneIsRead()
    {
        // COM=7 and BAUD=19200 would be acceptable in a file of five. The extra key makes six, so
        // the whole file is refused and port 1 and 9600 stay.
        writeSettings("[General]\nCOM=7\nBAUD=19200\nLOGTF=0\nHIST=0\nNOINTRO=0\nEXTRA=1\n");
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
        QCOMPARE(int(testing::session().options.comPort), 1);
        QCOMPARE(testing::session().options.baudRate, 9600);
    }

    void aRenamedValueIsLeftOutSilently()
    {
        // HISTORY stands in for HIST, so the count is still five and no message comes. COM=2 is
        // taken, while history stays 0 because its own key is missing.
        writeSettings("[General]\nCOM=2\nBAUD=4800\nLOGTF=0\nHISTORY=5\nNOINTRO=0\n");
        QVERIFY(start().empty());
        QCOMPARE(int(testing::session().options.comPort), 2);
        QCOMPARE(testing::session().options.history, 0);
        // Saving adds HIST but leaves the unknown HISTORY in place, which brings the file to six
        // values.
        shell::app::QuitProgram(testing::session());
        testing::closeWindow();
        // Now six values: the message comes on every start.
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
    }

    void valuesThatAreNoNumbersAreIgnored()
    {
        // Each value is judged by itself: COM=2 is still read beside three bad ones. 99999999999
        // consists of digits but exceeds 2147483647, the largest 32-bit int, so it counts as no
        // number.
        writeSettings("[General]\nCOM=2\nBAUD=fast\nLOGTF=0\nHIST=99999999999\nNOINTRO=\"yes\"\n");
        QVERIFY(start().empty());
        QCOMPARE(int(testing::session().options.comPort), 2);
        QCOMPARE(testing::session().options.baudRate, 9600);
        QCOMPARE(testing::session().options.history, 0);
        QCOMPARE(testing::session().options.noIntroSound, 0);
    }

    // A value its control does not offer cannot be read: the setting keeps
    // its start-up value, nothing is said at start, and Done writes the
    // setting back as the program holds it, never a mangled number.
    void valuesTheControlsDoNotOffer_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("writtenBack");
        QTest::newRow("baud rate -1") << QByteArray("BAUD") << QByteArray("-1") << "9600";
        QTest::newRow("baud rate not in the list") << QByteArray("BAUD") << QByteArray("12345") << "9600";
        QTest::newRow("port 9999") << QByteArray("COM") << QByteArray("9999") << "1";
        // 260 is 256 + 4, so cutting it to 8 bits would give port 4. The row expects 1, which
        // shows that the full number is checked.
        QTest::newRow("port 260, low 8 bits a port") << QByteArray("COM") << QByteArray("260") << "1";
        QTest::newRow("port 0") << QByteArray("COM") << QByteArray("0") << "1";
        QTest::newRow("intro sound 2") << QByteArray("NOINTRO") << QByteArray("2") << "0";
        QTest::newRow("log -1") << QByteArray("LOGTF") << QByteArray("-1") << "0";
        // The one row whose stored value survives the round trip instead of giving way to the
        // start-up value.
        QTest::newRow("history -5 is kept as it is") << QByteArray("HIST") << QByteArray("-5") << "-5";
    }
    void valuesTheControlsDoNotOffer()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, stored);
        QFETCH(QString, writtenBack);
        QByteArray text = "[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n";
        // Swaps one default for the row's value, for example BAUD=9600 for BAUD=-1. The defaults
        // named here must match the text above, or replace() finds nothing and the row tests an
        // unchanged file.
        text.replace(name + "=" + (name == "BAUD" ? "9600" : name == "COM" ? "1" : "0"), name + "=" + stored);
        writeSettings(text);
        QVERIFY(start().empty());
        QCOMPARE(int(testing::session().options.comPort), 1);
        QCOMPARE(testing::session().options.baudRate, 9600);
        QCOMPARE(testing::session().options.noIntroSound, 0);
        QCOMPARE(testing::session().options.logToFile, 0);
        testing::PopupRecorder popups;
        shell::app::QuitProgram(testing::session());
        QVERIFY(popups.calls.empty());
        QCOMPARE(storedValues()[name], writtenBack);
    }

    // Reading and writing never wait on a FIFO and never take long over a
    // huge file: each is refused with its message, and left as it was.
    void aSettingsFileThatIsNoPlainSmallFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("saveMessage");
        QTest::newRow("a FIFO") << "fifo"
                                << "cannot be written";
        QTest::newRow("a folder") << "folder"
                                  << "cannot be written";
        QTest::newRow("20 MB") << "huge"
                               << "are too large";
    }
    void aSettingsFileThatIsNoPlainSmallFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, saveMessage);
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillspan.ini");
        if (kind == "fifo") {
            // Opening a FIFO for reading normally blocks until a writer appears, and nobody opens
            // the other end here. A plain open would hang the test.
            QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("Quillspan.ini"));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One block is 10 + 15 * 4096 = 61450 bytes. The loop writes it 326 times, which gives
            // 20032700 bytes, just over the limit.
            const QByteArray lines = QByteArray("[General]\n") + QByteArray("KEY=1234567890\n").repeated(4096);
            for (qint64 written = 0; written < 20'000'000; written += lines.size())
                f.write(lines);
        }
        const qint64 size = QFileInfo(path).size();
        // The window starts on a good file. Only then is the variable pointed at the odd one, so
        // the time measured covers one load and one save and not the start-up.
        writeSettings("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n");
        QVERIFY(start().empty());
        qputenv("QUILLSPAN_SETTINGS", path.toLocal8Bit());
        QElapsedTimer t;
        t.start();
        testing::PopupRecorder popups;
        shell::app::LoadProgramSettings(testing::panels(), testing::session().options);
        shell::app::QuitProgram(testing::session());
        const qint64 took = t.elapsed();
        // Put back before the checks, because a failing check returns from the function at once
        // and would leave later tests on the temporary path.
        qputenv("QUILLSPAN_SETTINGS", testing::settingsFile().c_str());
        QVERIFY2(took < 1000, QByteArray::number(took).constData());
        // One message from the load and one from the save, in that order.
        QCOMPARE(popups.calls.size(), size_t(2));
        QCOMPARE(popups.calls[0].message, std::string(kRetrieval));
        QVERIFY2(QString::fromStdString(popups.calls[1].message).contains(saveMessage),
                 popups.calls[1].message.c_str());
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(int(testing::session().options.comPort), 1);
    }

    void aFileThatIsNotSettings()
    {
        // The literal is split after \x7f because E is a hex digit and would join the escape. The
        // length is given because a zero byte follows ELF, and a QByteArray made without a length
        // would end there.
        writeSettings(QByteArray("\x7f"
                                 "ELF\x00\x01\x02[[[ = =\n",
                                 16));
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
        QCOMPARE(int(testing::session().options.comPort), 1);
    }

    // The port chosen is kept only when the user quits with Done.
    void portChangeKeptByDoneOnly()
    {
        writeSettings("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n");
        QVERIFY(start().empty());
        FinishStartupQuietly();
        auto *baud = findCombo("PORT_BAUD");
        // Looks the rate up by the item's data, not its text or position, so the order of the list
        // does not matter.
        baud->setCurrentIndex(baud->findData(38400));
        {
            testing::PopupRecorder popups;
            ComSelect(testing::panels().portPage, PORT_BAUD, EVENT_COMMIT, &testing::session(), 0, 0);
        }
        // Committing the choice changes the running session only; the file still holds the old
        // rate until QuitProgram.
        QCOMPARE(storedValues()["BAUD"], QString("9600")); // not yet
        testing::PopupRecorder popups;
        shell::app::QuitProgram(testing::session());
        QCOMPARE(storedValues()["BAUD"], QString("38400"));
        testing::closeWindow();
        QVERIFY(start().empty());
        QCOMPARE(testing::session().options.baudRate, 38400);
    }

    void aFailedSaveSaysSo()
    {
        // This test writes no settings file of its own, so the load may succeed or raise its one
        // message. Both are accepted.
        QVERIFY(start().size() <= 1);
        // /proc/version is a file, not a folder, so nothing can be created beneath it, whatever
        // rights the test runs with.
        qputenv("QUILLSPAN_SETTINGS", "/proc/version/Quillspan.ini");
        testing::PopupRecorder popups;
        shell::app::QuitProgram(testing::session());
        qputenv("QUILLSPAN_SETTINGS", testing::settingsFile().c_str());
        QCOMPARE(popups.calls.size(), size_t(1));
        QCOMPARE(popups.calls[0].title, std::string("ERROR"));
        const std::string &m = popups.calls[0].message;
        QVERIFY2(m.find("cannot be written. Some program information could not be saved.") != std::string::npos,
                 m.c_str());
    }

    // Where the window stood and the folder last used outlive the run, in a
    // file of their own: the program settings keep their five values.
    void windowStateInAFileOfItsOwn()
    {
        writeSettings("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n");
        QVERIFY(start().empty());
        FinishStartupQuietly();
        QWidget *window = mainWindow();
        QVERIFY(window);
        window->move(37, 41);
        QTemporaryDir folder;
        const QString saved = folder.filePath("bench.qsf");
        std::vector<std::string> startedIn;
        // Answers the file dialog with a path in the temporary folder and notes the folder the
        // dialog was to open in. Other popups get 0.
        SetPopupResponder([&](const PopupCall &call) {
            if (call.kind != PopupCall::FileSelect)
                return 0;
            startedIn.push_back(call.directory);
            *call.path = saved.toStdString();
            return QFile::exists(saved) ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
        });
        files::window::SaveConfig(testing::panels().configPage, CONFIG_SAVE, EVENT_COMMIT, &testing::session(), 0, 0);
        shell::app::QuitProgram(testing::session());
        // The responder holds references to local variables, so it must be removed before they go
        // out of scope.
        SetPopupResponder({});
        QCOMPARE(storedValues().keys(), (QStringList{"BAUD", "COM", "HIST", "LOGTF", "NOINTRO"}));
        const QFileInfo stateFile(QString::fromStdString(WindowStateFile()));
        QVERIFY(stateFile.isFile());
        QCOMPARE(stateFile.absolutePath(), QFileInfo(QString::fromStdString(testing::settingsFile())).absolutePath());
        testing::closeWindow();

        // The next run.
        QVERIFY(start().empty()); // still exactly five values: no message
        FinishStartupQuietly();
        QCOMPARE(mainWindow()->pos(), QPoint(37, 41));
        SetPopupResponder([&](const PopupCall &call) {
            if (call.kind == PopupCall::FileSelect)
                startedIn.push_back(call.directory);
            // Cancels the dialog: only the folder it starts in matters, which is the second entry
            // of startedIn after the one from saving.
            return VAL_NO_FILE_SELECTED;
        });
        files::window::LoadConfig(testing::panels().configPage, CONFIG_LOAD, EVENT_COMMIT, &testing::session(), 0, 0);
        SetPopupResponder({});
        QCOMPARE(startedIn.size(), size_t(2));
        QCOMPARE(QFileInfo(QString::fromStdString(startedIn[1])), QFileInfo(folder.path()));
        // Otherwise the remembered position and folder would stay beside the settings file for a
        // later run to pick up.
        QFile::remove(stateFile.absoluteFilePath());
    }

private:
    // Searches below each top-level window and returns the first combo box with that object name,
    // or null.
    static QComboBox *findCombo(const char *name)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *c = top->findChild<QComboBox *>(name))
                return c;
        return nullptr;
    }
    // Runs the second half of start-up, so start() must have succeeded first. The recorder takes
    // whatever messages arise, and the variable stays set for the rest of the process.
    static void FinishStartupQuietly()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port");
        testing::PopupRecorder popups;
        shell::app::FinishStartup(testing::session());
    }
};

QTEST_MAIN(ProgramSettingsTest)
#include "test_program_settings.moc"
