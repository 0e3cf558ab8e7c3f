// SPDX-License-Identifier: MIT
// The window and quillspan-cli on a meter behind a device server: started
// with --port ADDRESS, the address typed on the Port page and kept in the
// window's own state file, and the command line's JSON naming the address.
// ser2net runs on loopback in front of the simulated meter's pty.
#include "support/CliProcess.h"
#include "support/DeviceServer.h"
#include "support/RequiredTool.h"
#include "support/WindowFixture.h"

#include "comms/PortErrors.h"
#include "device/window/Detection.h"
#include "device/window/StatusRead.h"
#include "shell/app/CommandLine.h"
#include "shell/app/Startup.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"
#include "shell/window/WindowState.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

// Drives the window's port handling and the command line against a simulated meter that two routes
// reach: its own pty, which is port 1, and a ser2net server that opens the same pty for network
// clients. The meter and the server start once and are shared by the tests, so each test has to
// leave the link closed and the window gone. One server serves one device, which is why the tests
// wait for it to be free before the next client connects. The port option is checked on plain
// argument lists, the rest by real reads.
class WindowNetworkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<sim::MeterSimulator> meter_;
    // Declared after the meter, so it is destroyed first, while the pty it was started on still
    // has its owner.
    testing::DeviceServer server_;

    std::string address() const { return server_.rfc2217Address().toStdString(); }

private slots:
    // Qt Test runs this once before the first test. The meter comes first because the server is
    // started on the path of its pty.
    void initTestCase()
    {
        QUILLSPAN_NEED_TOOL(!testing::DeviceServer::program().isEmpty(),
                            "ser2net is not installed (Debian package ser2net)");
        meter_ = testing::startMeter(650); // also port 1, by QUILLSPAN_COM1
        QVERIFY(meter_);
        QString why;
        QVERIFY2(server_.start(QString::fromStdString(meter_->devicePath()), &why), qPrintable(why));
    }

    // Runs before each test, and before each data row too. A state file left by the previous test
    // could bring its address back at the next start.
    void init()
    {
        QFile::remove(QString::fromStdString(WindowStateFile()));
        QVERIFY(server_.waitUntilDeviceFree());
    }

    // Runs after a failed test as well, since a failing QVERIFY or QCOMPARE returns from the test
    // function at once. The link is closed before the window that used it.
    void cleanup()
    {
        testing::session().connection.link.CloseCom();
        testing::closeWindow();
    }

    void portOptionIsTakenAsGiven_data()
    {
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<QByteArray>("port");
        QTest::newRow("none") << QByteArrayList{"quillspan", "a.qsf"} << QByteArray();
        QTest::newRow("separate") << QByteArrayList{"quillspan", "--port", "rfc2217://h:1"}
                                  << QByteArray("rfc2217://h:1");
        QTest::newRow("joined, the last wins")
            << QByteArrayList{"quillspan", "--port=/dev/ttyS0", "--port=socket://h:2"} << QByteArray("socket://h:2");
        // The byte E9 alone is not valid UTF-8, yet a device path may hold it. The row expects it
        // back unchanged, which a trip through QString could not promise.
        QTest::newRow("not UTF-8") << QByteArrayList{"quillspan", "--port", "/dev/tty\xe9"}
                                   << QByteArray("/dev/tty\xe9");
        // Past the bare -- everything is a file name, so --port=x yields no port.
        QTest::newRow("after --") << QByteArrayList{"quillspan", "--", "--port=x"} << QByteArray();
    }
    void portOptionIsTakenAsGiven()
    {
        QFETCH(QByteArrayList, args);
        std::vector<char *> argv;
        // By reference, so that the pointers lead into args itself, which outlives the call. A
        // copy would die at the end of each turn and leave them dangling.
        for (QByteArray &a : args)
            argv.push_back(a.data());
        QFETCH(QByteArray, port);
        QCOMPARE(QByteArray::fromStdString(shell::app::PortToUse(int(argv.size()), argv.data())), port);
    }

    // What QuillspanMain does with --port: the window reads the meter there,
    // and nothing keeps the address for the next run.
    void startsOnTheGivenAddress()
    {
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        // The address is set between loading the window and finishing the startup, as the startup
        // is what reads the meter.
        SetPortAddress(testing::session().connection, testing::panels().portPage, address());
        shell::app::FinishStartup(testing::session());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QCOMPARE(testing::session().connection.link.PortName(), address());
        std::string shown;
        GetCtrlVal(testing::panels().portPage, PORT_ADDRESS, &shown);
        QCOMPARE(shown, address());
        QCOMPARE(popups.messages(), std::vector<std::string>{});
        QVERIFY(!testing::summaryLines().empty());
        // Setting the address from the program is not the same as typing it: nothing was
        // remembered.
        QCOMPARE(RememberedPortAddress(), std::string());
    }

    // Typed on the Port page: used at once, kept in the window's state
    // file (never in the program settings), back at the next start, and
    // given up when a port is chosen from the list.
    void addressTypedOnThePortPage()
    {
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        shell::app::FinishStartup(testing::session()); // on port 1: the meter's pty itself
        QCOMPARE(testing::session().connection.link.PortName(), meter_->devicePath());

        QLineEdit *entry = nullptr;
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == "PORT_ADDRESS")
                entry = qobject_cast<QLineEdit *>(w);
        // The entry is found by its object name, so renaming the control leaves the pointer null
        // and stops the test here.
        QVERIFY(entry);
        // Blanks around the address must be cut off, as the link's name is compared with the bare
        // address below.
        entry->setText(QString::fromStdString("  " + address() + " "));
        // setText alone does not count as finished typing in a QLineEdit; the Return key commits
        // the entry.
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(testing::session().connection.link.PortName(), address());
        QVERIFY(device::window::DetectDevice(testing::session()));
        QCOMPARE(device::window::ReadStatus(testing::session()), 1);
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QCOMPARE(RememberedPortAddress(), address());
        QFile settings(QString::fromStdString(testing::settingsFile()));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("rfc2217"));

        testing::session().connection.link.CloseCom();
        testing::closeWindow();
        // The second start connects to the same server, so the first connection has to be over
        // there too.
        QVERIFY(server_.waitUntilDeviceFree());
        QVERIFY(testing::loadWindow());
        shell::app::FinishStartup(testing::session());
        QCOMPARE(testing::session().connection.link.PortName(), address());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));

        // Calls the list's handler directly with a commit event. The list stands at port 1, so the
        // link goes back to the pty.
        ComSelect(testing::panels().portPage, PORT_COM, EVENT_COMMIT, &testing::session(), 0, 0);
        QCOMPARE(testing::session().connection.link.PortName(), meter_->devicePath());
        QCOMPARE(RememberedPortAddress(), std::string());
        QCOMPARE(popups.messages(), std::vector<std::string>{});
    }

    // A server that is not there: the popup names the address.
    void windowNamesTheAddressInItsErrors()
    {
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        // Nobody listens on a free loopback port, so the connection is refused at once and the
        // test needs no timeout.
        const std::string nowhere = "socket://127.0.0.1:" + std::to_string(testing::FreeLoopbackPort());
        SetPortAddress(testing::session().connection, testing::panels().portPage, nowhere);
        shell::app::FinishStartup(testing::session());
        QVERIFY(!popups.messages().empty());
        QCOMPARE(popups.messages()[0], comms::PortErrorText(comms::kPortNetRefused, nowhere));
        QVERIFY(popups.messages()[0].find(nowhere) != std::string::npos);
    }

    void cliReadsByAddress()
    {
        testing::CliResult r = testing::runCli({"--json", "--port", server_.rfc2217Address(), "read"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.json().size(), 1);
        QCOMPARE(r.json()[0]["port"].toString(), server_.rfc2217Address());
        QVERIFY(r.json()[0].contains("settings"));

        QVERIFY(server_.waitUntilDeviceFree());
        const QString nowhere = "rfc2217://127.0.0.1:" + QString::number(testing::FreeLoopbackPort());
        r = testing::runCli({"--json", "--port", nowhere, "detect"});
        // Status 4 stands for a port error. The JSON object is still printed and carries the
        // address in both port and error.
        QCOMPARE(r.status, 4);
        QCOMPARE(r.json()[0]["port"].toString(), nowhere);
        QVERIFY(r.json()[0]["error"].toString().contains(nowhere));

        // This address lacks its port number, so it is refused as an argument with status 2,
        // before any connection is tried.
        r = testing::runCli({"--port", "rfc2217://meter", "detect"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("rfc2217://meter") && r.err.contains("HOST:PORT"), qPrintable(r.err));
    }
};

QTEST_MAIN(WindowNetworkTest)
#include "test_window_network.moc"
