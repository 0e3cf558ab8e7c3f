// SPDX-License-Identifier: MIT
// The serial-port doctor on simulated machines: a folder laid out like a
// Linux root (/dev with real character devices, /sys, /proc, /etc, /run
// and the udev rules), one finding at a time, then the command line's
// lines and exit status.
#include "cli/Doctor.h"
#include "comms/PortDoctor.h"
#include "comms/StableNames.h"
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace comms;

namespace {

// Most rows ask about the port by this name. It is already the stable one, so it draws no
// UnstableName advice and a row's expected text holds just the finding it is about.
constexpr char kById[] = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2-if00-port0";
// The one USB device of the machine. Its interface folder 1-1:1.0 and the tty below that are built
// from this path.
constexpr char kUsbDevice[] = "/sys/devices/pci0000:00/usb1/1-1";

// A machine in a folder: alice (uid 1000) in dialout (gid 20), logged in
// since she was added, one FTDI adapter on /dev/ttyUSB0 with its by-id
// name and a latency timer of 1 ms; no other program about.
class Machine {
public:
    Machine()
    {
        file("/etc/passwd", "root:x:0:0:root:/root:/bin/bash\nalice:x:1000:1000::/home/alice:/bin/bash\n");
        file("/etc/group", "root:x:0:\ndialout:x:20:alice\nalice:x:1000:\n");
        // The 20 in the group list is what makes alice a member in her current session, while
        // /etc/group only says she was added. Rows take away one or both.
        identity(1000, 1000, "20 1000");
        adapter("ttyUSB0", "0403", "6001");
        // Relative, so it resolves inside the folder: from /dev/serial/by-id two steps up is /dev.
        link(kById, "../../ttyUSB0");
        file(std::string(kUsbDevice) + "/1-1:1.0/ttyUSB0/latency_timer", "1\n");
    }
    std::string root() const { return dir_.path().toStdString(); }
    // The folder is deleted with the Machine, so a tree is of use only while its Machine lives.
    SystemTree tree() const { return SystemTree(root()); }

    // Paths are given as on a real machine. The leading slash is cut because
    // QTemporaryDir::filePath wants a relative path: "/etc/group" becomes "etc/group" under the
    // root. Writing a path again replaces its content, which is how rows change the machine the
    // constructor built.
    void file(const std::string &path, const std::string &text)
    {
        const QString at = dir_.filePath(QString::fromStdString(path.substr(1)));
        QDir().mkpath(QFileInfo(at).path());
        QFile f(at);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), qint64(text.size()));
    }
    // The target is stored exactly as given. An absolute one such as "/dev/ttyUSB0" is not
    // prefixed with the folder, and so reads as it would on the real machine.
    void link(const std::string &path, const std::string &target)
    {
        const QString at = dir_.filePath(QString::fromStdString(path.substr(1)));
        QDir().mkpath(QFileInfo(at).path());
        // symlink() fails when the name exists, and adapter() makes the same links again when a
        // row calls it a second time.
        QFile::remove(at);
        QCOMPARE(::symlink(target.c_str(), at.toLocal8Bit().constData()), 0);
    }
    // A character device as udev makes it: root's (or `owner`'s), the given group and mode.
    void device(const std::string &path, gid_t group, mode_t mode, uid_t owner = 0)
    {
        const QByteArray at = QFile::encodeName(dir_.filePath(QString::fromStdString(path.substr(1))));
        QDir().mkpath(QFileInfo(QString::fromLocal8Bit(at)).path());
        ::unlink(at.constData());
        // Making a character device, and the chown to another owner below, need privileges
        // (CAP_MKNOD and CAP_CHOWN on Linux); without them the set-up fails here. Every node gets
        // the same device number, so only the path tells one from another.
        QCOMPARE(::mknod(at.constData(), S_IFCHR | mode, makedev(188, 0)), 0);
        QCOMPARE(::chown(at.constData(), owner, group), 0);
        // mknod's mode is cut by the umask: 0660 under a umask of 022 would come out as 0640,
        // without the group's write bit. chmod sets the exact mode.
        QCOMPARE(::chmod(at.constData(), mode), 0);
    }
    void identity(unsigned uid, unsigned gid, const std::string &groups)
    {
        // Each id is written four times, as the kernel lists the real, effective, saved and
        // filesystem ids. The whole file is replaced, so a second call gives the process a new
        // identity and does not add groups to the old one.
        const std::string u = std::to_string(uid), g = std::to_string(gid);
        file("/proc/self/status", "Name:\tquillspan-cli\nUid:\t" + u + "\t" + u + "\t" + u + "\t" + u + "\nGid:\t" + g +
                                      "\t" + g + "\t" + g + "\t" + g + "\nGroups:\t" + groups + "\n");
    }
    // A USB serial adapter: the device node, its tty in sysfs, the USB device.
    void adapter(const std::string &name, const std::string &vendor, const std::string &product)
    {
        // Group 20 with mode 0660 matches the dialout line in /etc/group, so membership in that
        // group is what opens the port.
        device("/dev/" + name, 20, 0660);
        const std::string tty = std::string(kUsbDevice) + "/1-1:1.0/" + name;
        file(tty + "/uevent", "DEVNAME=" + name + "\n");
        // The ids belong to the single USB device, not to the tty. A second call replaces them for
        // the ttys made before as well, which lets a row turn the FTDI adapter into another make.
        file(std::string(kUsbDevice) + "/idVendor", vendor + "\n");
        file(std::string(kUsbDevice) + "/idProduct", product + "\n");
        // substr(4) drops "/sys" and leaves "/devices/pci0000:00/...". The link lies in
        // /sys/class/tty/<name>, from where three steps up is /sys, so the two parts join to the
        // tty's folder.
        link("/sys/class/tty/" + name + "/device", "../../.." + tty.substr(4));
        link("/sys/bus/usb/devices/1-1", "../../../devices/pci0000:00/usb1/1-1");
    }
    void process(const std::string &pid, const std::string &program, const std::string &openDevice = {})
    {
        // Without openDevice the process is merely running. With it, descriptor 3 links to the
        // device, which is how /proc shows an open file.
        file("/proc/" + pid + "/comm", program + "\n");
        if (!openDevice.empty())
            link("/proc/" + pid + "/fd/3", openDevice);
    }

private:
    QTemporaryDir dir_;
};

using Setup = std::function<void(Machine &)>;

// Turns notes into text, so that a failed comparison prints something readable. A note that
// blocks, with details dialout and alice, becomes the finding's number followed by
// "!(dialout,alice)". The order of the notes counts.
QString shown(const std::vector<DoctorNote> &notes)
{
    QStringList out;
    for (const DoctorNote &n : notes) {
        QStringList details;
        for (const std::string &d : n.details)
            details << QString::fromStdString(d);
        out << QString("%1%2(%3)").arg(int(n.finding)).arg(n.blocks ? "!" : "").arg(details.join(","));
    }
    return out.join(" ");
}

// Uses the same formatter as the actual result. Rows for mere advice give false as the last field;
// the others leave it to DoctorNote's default.
QString expected(std::initializer_list<DoctorNote> notes)
{
    return shown(notes);
}

} // namespace

// Needed to carry a Setup in a test data column, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(Setup)

class PortDoctorTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's setup alters the finished default machine, so a row shows only what differs from
    // a machine without findings.
    void findings_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("found");
        using F = DoctorFinding;
        const QString byId = kById;
        QTest::newRow("clean") << Setup([](Machine &) {}) << byId << QString();
        // Neither the owner (1001) nor the group (5, with no group bits) lets this process in.
        // Only uid 0 does.
        QTest::newRow("root needs no group") << Setup([](Machine &m) {
            m.identity(0, 0, "0");
            m.device("/dev/ttyUSB0", 5, 0600, 1001);
        }) << byId << QString();
        // Alice is missing from /etc/group and from the process's groups. The next row drops her
        // from the process's groups only, and that difference separates NotInGroup from
        // GroupNotActive.
        QTest::newRow("not in dialout") << Setup([](Machine &m) {
            m.file("/etc/group", "dialout:x:20:bob\nalice:x:1000:\n");
            m.identity(1000, 1000, "1000");
        }) << byId << expected({{F::NotInGroup, kById, {"dialout", "alice"}}});
        QTest::newRow("added, not logged in again") << Setup([](Machine &m) { m.identity(1000, 1000, "1000"); }) << byId
                                                    << expected({{F::GroupNotActive, kById, {"dialout", "alice"}}});
        // Mode 0600 gives a group nothing, so advice to join one would not help, and the finding
        // is a different one.
        QTest::newRow("no group may use it") << Setup([](Machine &m) { m.device("/dev/ttyUSB0", 0, 0600); }) << byId
                                             << expected({{F::NoAccess, kById, {"0"}}});
        // The process holds /dev/ttyUSB0 while the question is about the by-id name, so the link
        // must be followed for the two to match.
        QTest::newRow("another program has it open")
            << Setup([](Machine &m) { m.process("4242", "minicom", "/dev/ttyUSB0"); }) << byId
            << expected({{F::HeldBy, kById, {"minicom", "4242"}}});
        // This process has no device open. It is found by the number in the lock file alone,
        // padded with blanks, and its name comes from its comm file.
        QTest::newRow("another program holds its lock") << Setup([](Machine &m) {
            m.process("4243", "screen");
            m.file("/run/lock/LCK..ttyUSB0", "      4243\n");
        }) << byId << expected({{F::HeldBy, kById, {"screen", "4243"}}});
        // No process 999 exists on this machine, which makes the lock stale. It lies in /var/lock
        // and the one above in /run/lock, so both folders are covered.
        QTest::newRow("a lock left behind")
            << Setup([](Machine &m) { m.file("/var/lock/LCK..ttyUSB0", "       999\n"); }) << byId
            << expected({{F::StaleLock, kById, {"/var/lock/LCK..ttyUSB0"}}});
        // The rules file is enough, as no brltty process runs here. The rule writes the ids as
        // 1a86/7523 and the finding as 1a86:7523.
        QTest::newRow("brltty's rules and a CH340") << Setup([](Machine &m) {
            m.adapter("ttyUSB0", "1a86", "7523");
            m.file("/usr/lib/udev/rules.d/85-brltty.rules",
                   "# Braille displays\nENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
                   "GOTO=\"brltty_usb_run\"\n");
        }) << byId << expected({{F::Brltty, {}, {"1a86:7523", "/usr/lib/udev/rules.d/85-brltty.rules"}}});
        // In udev a file in /etc/udev/rules.d replaces the one of the same name in /lib, and a
        // link to /dev/null switches it off.
        QTest::newRow("brltty's rules masked in /etc") << Setup([](Machine &m) {
            m.adapter("ttyUSB0", "1a86", "7523");
            m.file("/lib/udev/rules.d/85-brltty.rules", "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"brltty_usb_run\"\n");
            m.link("/etc/udev/rules.d/85-brltty.rules", "/dev/null");
        }) << byId << QString();
        // The running program is enough without any rules file; the second detail, the file's
        // path, is then empty.
        QTest::newRow("brltty running and a CP210x") << Setup([](Machine &m) {
            m.adapter("ttyUSB0", "10c4", "ea60");
            m.process("812", "brltty");
        }) << byId << expected({{F::Brltty, {}, {"10c4:ea60", ""}}});
        // The counterpart of the row above: the same process beside ids 0403:6001 gives no
        // finding.
        QTest::newRow("brltty beside an FTDI adapter")
            << Setup([](Machine &m) { m.process("812", "brltty"); }) << byId << QString();
        // The new port has no by-id link, so there is no stable name to recommend and no
        // UnstableName note joins the expected one.
        QTest::newRow("ModemManager and a ttyACM") << Setup([](Machine &m) {
            m.adapter("ttyACM0", "2341", "0043");
            m.process("700", "ModemManager");
        }) << "/dev/ttyACM0" << expected({{F::ModemManager, "/dev/ttyACM0", {"2341", "0043"}}});
        QTest::newRow("ModemManager told to leave it") << Setup([](Machine &m) {
            m.adapter("ttyACM0", "2341", "0043");
            m.process("700", "ModemManager");
            m.file("/etc/udev/rules.d/99-meter.rules",
                   "ATTRS{idVendor}==\"2341\", ATTRS{idProduct}==\"0043\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n");
        }) << "/dev/ttyACM0" << QString();
        // The detail names the path under /sys/bus/usb-serial, where a user would set the timer,
        // not the path the value was written to here.
        QTest::newRow("FTDI latency 16 ms: advice")
            << Setup([](Machine &m) { m.file(std::string(kUsbDevice) + "/1-1:1.0/ttyUSB0/latency_timer", "16\n"); })
            << byId
            << expected({{F::LatencyTimer, kById, {"16", "/sys/bus/usb-serial/devices/ttyUSB0/latency_timer"}, false}});
        QTest::newRow("a name that follows plug order: advice")
            << Setup([](Machine &) {}) << "/dev/ttyUSB0"
            << expected({{F::UnstableName, "/dev/ttyUSB0", {kById}, false}});
        QTest::newRow("no such device") << Setup([](Machine &) {}) << "/dev/ttyUSB7"
                                        << expected({{F::NoSuchDevice, "/dev/ttyUSB7", {}}});
        // The path exists but is no character device, which sets it apart from the row before.
        QTest::newRow("a plain file") << Setup([](Machine &m) { m.file("/etc/passwd2", "x"); }) << "/etc/passwd2"
                                      << expected({{F::NotSerial, "/etc/passwd2", {}}});
    }
    void findings()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, port);
        QFETCH(QString, found);
        Machine m;
        setup(m);
        // A failed QVERIFY in a Machine helper returns from that helper only. Without this check
        // the test would go on to judge a half-built machine.
        if (QTest::currentTestFailed())
            return;
        // Notes on the whole machine come first, then those on the port. The expected text relies
        // on this order whenever both give some.
        std::vector<DoctorNote> notes = ExamineMachine(m.tree());
        for (DoctorNote &n : ExaminePort(port.toStdString(), m.tree()))
            notes.push_back(std::move(n));
        QCOMPARE(shown(notes), found);
    }

    void findsTheUsbPorts()
    {
        Machine m;
        // Made before ttyUSB2 and expected after it: ports are ordered by number, while plain text
        // order would put "ttyUSB10" before "ttyUSB2".
        m.device("/dev/ttyUSB10", 20, 0660);
        m.device("/dev/ttyUSB2", 20, 0660);
        m.device("/dev/ttyACM0", 20, 0660);
        m.device("/dev/ttyS0", 20, 0660); // built in: not what the doctor is for
        // No number and no device, only a similar name, so it must not be listed.
        m.file("/dev/ttyUSBx", "");
        QCOMPARE(FindSerialPorts(m.tree()),
                 (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB2", "/dev/ttyUSB10"}));
        // A root that does not exist gives an empty list, not an error.
        QCOMPARE(FindSerialPorts(SystemTree(m.root() + "/nowhere")), std::vector<std::string>{});
    }

    void stableNames()
    {
        Machine m;
        QCOMPARE(StableDeviceName("/dev/ttyUSB0", m.tree()), std::string(kById));
        QCOMPARE(StableDeviceName(kById, m.tree()), std::string(kById));
        m.device("/dev/ttyUSB1", 20, 0660);
        // The device exists but no by-id link leads to it. The answer is empty, the same as for
        // the missing ttyUSB9 below.
        QCOMPARE(StableDeviceName("/dev/ttyUSB1", m.tree()), std::string());
        QCOMPARE(StableDeviceName("/dev/ttyUSB9", m.tree()), std::string());
    }

    // --- the command ---

    void commandLine_data()
    {
        // In these rows 0 means that nothing blocks, even if there is advice; 1 that something
        // blocks or no adapter was found; 2 that the arguments were not accepted.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("clean") << Setup([](Machine &) {}) << QStringList{"doctor", kById} << 0
                               << QStringList{QString(kById) + ": nothing stands in the way"};
        // With no port given the doctor finds /dev/ttyUSB0 itself and uses that name, which is why
        // the advice about the unstable name comes as well. Advice alone keeps status 0 and the
        // closing line.
        QTest::newRow("every port found, with advice")
            << Setup([](Machine &m) { m.file(std::string(kUsbDevice) + "/1-1:1.0/ttyUSB0/latency_timer", "16\n"); })
            << QStringList{"doctor"} << 0
            << QStringList{"/dev/ttyUSB0: the FTDI adapter holds bytes back for 16 ms: add ACTION==\"add\", "
                           "SUBSYSTEM==\"usb-serial\", DRIVER==\"ftdi_sio\", ATTR{latency_timer}=\"1\" to "
                           "/etc/udev/rules.d/99-quillspan.rules (for now: echo 1 | sudo tee "
                           "/sys/bus/usb-serial/devices/ttyUSB0/latency_timer)",
                           QString("/dev/ttyUSB0: this name can change when adapters are plugged in another order: "
                                   "use ") +
                               kById,
                           "/dev/ttyUSB0: nothing stands in the way"};
        QTest::newRow("not in dialout, as --port")
            << Setup([](Machine &m) {
                   m.file("/etc/group", "dialout:x:20:\n");
                   m.identity(1000, 1000, "1000");
               })
            << QStringList{"--port", kById, "doctor"} << 1
            << QStringList{QString(kById) + ": alice is not in the group dialout, which may use it: sudo usermod -aG "
                                            "dialout alice, then log out and in again"};
        // The keys stand in alphabetical order and the lines are compared as exact text. The
        // message is the same sentence as in the plain output, so a change of wording has to be
        // made in both rows.
        QTest::newRow("as JSON, one object a finding")
            << Setup([](Machine &m) {
                   m.file("/etc/group", "dialout:x:20:\n");
                   m.identity(1000, 1000, "1000");
                   m.file(std::string(kUsbDevice) + "/1-1:1.0/ttyUSB0/latency_timer", "16\n");
               })
            << QStringList{"--json", "doctor", "/dev/ttyUSB0"} << 1
            << QStringList{
                   "{\"blocks\":true,\"finding\":\"notInGroup\",\"message\":\"/dev/ttyUSB0: alice is not in the group "
                   "dialout, which may use it: sudo usermod -aG dialout alice, then log out and in again\","
                   "\"port\":\"/dev/ttyUSB0\"}",
                   "{\"blocks\":false,\"finding\":\"latencyTimer\",\"message\":\"/dev/ttyUSB0: the FTDI adapter holds "
                   "bytes back for 16 ms: add ACTION==\\\"add\\\", SUBSYSTEM==\\\"usb-serial\\\", "
                   "DRIVER==\\\"ftdi_sio\\\", ATTR{latency_timer}=\\\"1\\\" to /etc/udev/rules.d/99-quillspan.rules "
                   "(for now: echo 1 | sudo tee /sys/bus/usb-serial/devices/ttyUSB0/latency_timer)\","
                   "\"port\":\"/dev/ttyUSB0\"}",
                   "{\"blocks\":false,\"finding\":\"unstableName\",\"message\":\"/dev/ttyUSB0: this name can change "
                   "when adapters are plugged in another order: use " +
                       QString(kById) + "\",\"port\":\"/dev/ttyUSB0\"}"};
        // An address of this kind is answered with one note that does not block, so the status
        // stays 0.
        QTest::newRow("as JSON, a device server")
            << Setup([](Machine &) {}) << QStringList{"--json", "--port", "socket://10.0.0.9:4001", "doctor"} << 0
            << QStringList{"{\"blocks\":false,\"finding\":\"networkPort\",\"message\":\"socket://10.0.0.9:4001: a "
                           "device server's port: the doctor looks at the serial ports of this machine only\","
                           "\"port\":\"socket://10.0.0.9:4001\"}"};
        // Only the device node goes; the sysfs entries stay. What counts as a port is therefore
        // what is in /dev.
        QTest::newRow("no adapter at all")
            << Setup([](Machine &m) { QVERIFY(QFile::remove(QString::fromStdString(m.root() + "/dev/ttyUSB0"))); })
            << QStringList{"doctor"} << 1
            << QStringList{"no USB serial adapter found: plug one in (lsusb lists what "
                           "is plugged in)"};
        QTest::newRow("two ports") << Setup([](Machine &) {}) << QStringList{"doctor", "/dev/ttyUSB0", "/dev/ttyUSB1"}
                                   << 2 << QStringList{};
    }
    void commandLine()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        Machine m;
        setup(m);
        // Points the command at the simulated machine. It is unset straight after the run and
        // before the comparisons, because a failed QCOMPARE returns at once and would leave it set
        // for later rows.
        qputenv(cli::kDoctorRootVariable, QByteArray::fromStdString(m.root()));
        const testing::CliResult r = testing::runCli(args);
        qunsetenv(cli::kDoctorRootVariable);
        QCOMPARE(r.status, status);
        // For status 2 only the status is checked, so the empty list in that row says nothing
        // about the output.
        if (status != 2)
            QCOMPARE(r.out.split('\n', Qt::SkipEmptyParts), lines);
    }
};

// Runs on a QCoreApplication, so unlike the window tests this one needs no display.
QTEST_GUILESS_MAIN(PortDoctorTest)
#include "test_port_doctor.moc"
