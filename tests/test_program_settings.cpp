// The five program settings kept between runs in the settings file.
#include "support/WindowFixture.h"

#include "shell/ControlNames.h"
#include "shell/PortSelector.h"
#include "shell/ProgramState.h"
#include "shell/SettingsStore.h"
#include "shell/Startup.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;

namespace {

const char *kRetrieval = "Some program information could not be retrieved. Defaults will be used.";

void writeSettings(const QByteArray &text)
{
    QFile f(QString::fromStdString(testing::settingsFile()));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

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
    testing::PopupRecorder popups;
    comPort = 0;
    baudRate = 0;
    noIntroSound = 0;
    logToFile = 0;
    history = 0;
    if (!testing::loadWindow(false))
        return {"window not loaded"};
    return popups.messages();
}

} // namespace

class ProgramSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing::closeWindow(); }

    void noFileYet()
    {
        QFile::remove(QString::fromStdString(testing::settingsFile()));
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
        QCOMPARE(int(comPort), 1);  // the window definition's values
        QCOMPARE(baudRate, 9600);
        QCOMPARE(logToFile, 0);
        QCOMPARE(history, 0);
        testing::PopupRecorder popups;
        QuitProgram();
        QVERIFY(popups.calls.empty());
        const auto values = storedValues();
        QCOMPARE(values.keys(), (QStringList{"BAUD", "COM", "HIST", "LOGTF", "NOINTRO"}));
        QCOMPARE(values["BAUD"], QString("9600"));
    }

    void fiveValuesAreRead()
    {
        writeSettings("[General]\nCOM=260\nBAUD=19200\nLOGTF=1\nHIST=77\nNOINTRO=1\n");
        QVERIFY(start().empty());
        QCOMPARE(int(comPort), 4);  // the low 8 bits
        QCOMPARE(baudRate, 19200);
        QCOMPARE(logToFile, 1);
        QCOMPARE(history, 77);
        QCOMPARE(noIntroSound, 1);
        FinishStartupQuietly();
        int shown = 0;
        GetCtrlVal(portPage, PORT_BAUD, &shown);
        QCOMPARE(shown, 19200);
        GetCtrlVal(portPage, PORT_LOG, &shown);
        QCOMPARE(shown, 1);
    }

    void aSixthValueMeansNoneIsRead()
    {
        writeSettings("[General]\nCOM=7\nBAUD=19200\nLOGTF=0\nHIST=0\nNOINTRO=0\nEXTRA=1\n");
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
        QCOMPARE(int(comPort), 1);
        QCOMPARE(baudRate, 9600);
    }

    void aRenamedValueIsLeftOutSilently()
    {
        writeSettings("[General]\nCOM=2\nBAUD=4800\nLOGTF=0\nHISTORY=5\nNOINTRO=0\n");
        QVERIFY(start().empty());
        QCOMPARE(int(comPort), 2);
        QCOMPARE(history, 0);
        QuitProgram();
        testing::closeWindow();
        // Now six values: the message comes on every start.
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
    }

    void valuesThatAreNoNumbersAreIgnored()
    {
        writeSettings("[General]\nCOM=2\nBAUD=fast\nLOGTF=0\nHIST=99999999999\nNOINTRO=\"yes\"\n");
        QVERIFY(start().empty());
        QCOMPARE(int(comPort), 2);
        QCOMPARE(baudRate, 9600);
        QCOMPARE(history, 0);
        QCOMPARE(noIntroSound, 0);
    }

    void aFileThatIsNotSettings()
    {
        writeSettings(QByteArray("\x7f" "ELF\x00\x01\x02[[[ = =\n", 16));
        QCOMPARE(start(), std::vector<std::string>{kRetrieval});
        QCOMPARE(int(comPort), 1);
    }

    // The port chosen is kept only when the user quits with Done.
    void portChangeKeptByDoneOnly()
    {
        writeSettings("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n");
        QVERIFY(start().empty());
        FinishStartupQuietly();
        auto *baud = findCombo("PORT_BAUD");
        baud->setCurrentIndex(baud->findData(38400));
        {
            testing::PopupRecorder popups;
            ComSelect(portPage, PORT_BAUD, EVENT_COMMIT, nullptr, 0, 0);
        }
        QCOMPARE(storedValues()["BAUD"], QString("9600"));  // not yet
        testing::PopupRecorder popups;
        QuitProgram();
        QCOMPARE(storedValues()["BAUD"], QString("38400"));
        testing::closeWindow();
        QVERIFY(start().empty());
        QCOMPARE(baudRate, 38400);
    }

    void aFailedSaveSaysSo()
    {
        QVERIFY(start().size() <= 1);
        qputenv("QUILLSPAN_SETTINGS", "/proc/version/Quillspan.ini");
        testing::PopupRecorder popups;
        QuitProgram();
        qputenv("QUILLSPAN_SETTINGS", testing::settingsFile().c_str());
        QCOMPARE(popups.calls.size(), size_t(1));
        QCOMPARE(popups.calls[0].title, std::string("ERROR"));
        const std::string &m = popups.calls[0].message;
        QVERIFY2(m.find("cannot be written. Some program information could not be saved.") != std::string::npos,
                 m.c_str());
    }

private:
    static QComboBox *findCombo(const char *name)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *c = top->findChild<QComboBox *>(name))
                return c;
        return nullptr;
    }
    static void FinishStartupQuietly()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port");
        testing::PopupRecorder popups;
        FinishStartup();
    }
};

QTEST_MAIN(ProgramSettingsTest)
#include "test_program_settings.moc"
