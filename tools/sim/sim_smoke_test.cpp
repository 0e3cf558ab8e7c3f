// SPDX-License-Identifier: MIT
// Smoke test of the simulated meter, talking to it through its pty the way
// the program under test does.  Exits non-zero on the first broken check.

#include "MeterSimulator.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

int failures = 0;

void check(bool ok, const std::string &what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        ++failures;
    }
}

std::string shown(const std::string &bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// One end of the line, as a serial program holds it.
class Port {
public:
    explicit Port(const std::string &path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
        if (fd_ >= 0) {
            termios tio{};
            ::tcgetattr(fd_, &tio);
            ::cfmakeraw(&tio);
            ::tcsetattr(fd_, TCSANOW, &tio);
        }
    }
    // A connection to the meter's TCP face, as a device server's user holds it.
    static int connectTo(const std::string &address)
    {
        const std::string prefix = "socket://127.0.0.1:";
        if (address.rfind(prefix, 0) != 0)
            return -1;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<std::uint16_t>(std::atoi(address.c_str() + prefix.size())));
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    explicit Port(int fd) : fd_(fd) {}
    ~Port()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    bool ok() const { return fd_ >= 0; }

    void send(const std::string &command)
    {
        const std::string bytes = command + "\r";
        // send() on a socket, so that a connection the meter dropped is an
        // error here and not SIGPIPE.
        if (::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0 && errno == ENOTSOCK) [[maybe_unused]]
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    }

    // Everything up to and including a carriage return, or what came before
    // the time-out.  *eof is set when the line went dead.
    std::string read(int timeoutMs = 300, bool *eof = nullptr)
    {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.empty() || got.back() != '\r') {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p = {fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char c;
            const ssize_t n = ::read(fd_, &c, 1);
            if (n == 1) {
                got += c;
            } else if (n == 0 || (n < 0 && errno != EAGAIN)) {
                if (eof)
                    *eof = true;
                break;
            }
        }
        return got;
    }

    std::string exchange(const std::string &command)
    {
        send(command);
        return read();
    }

private:
    int fd_;
};

std::string frame(const std::string &body)
{
    return "%" + body + "\r";
}

// Commands in order with the exact frame the meter gives back.  Covers the
// value units (thousandths split with their sign, hundredths, half seconds),
// the acknowledgements, rounding of surplus decimals and refused arguments.
void testExchanges()
{
    sim::MeterSimulator meter;
    check(meter.start(), "start");
    Port port(meter.devicePath());
    check(port.ok(), "open device");

    const std::string defaults = "IP:0 DP:0 HAS:0 LAS:0 HALI:100 HALD:0 LALI:0 LALD:0 TIS:2 AOD:100 RVLI:0 RVLD:0 "
                                 "RVHI:100 RVHD:0 R1L:0 R1H:1000 RCLI:0 RCLD:0 RCHI:100 RCHD:0 R2L:400 R2H:2000 "
                                 "TOF:0 TC:0 EU:1";
    const struct {
        const char *command;
        std::string reply;
    } cases[] = {
        {"VR", "QX2700 Ver:650"},
        {"CK", defaults},
        {"ATH150.500", "ATHI OK"},
        {"ATL-4.750", "ATLI OK"},
        {"IP1", "IP OK"},
        {"EU7", "EU OK"},
        {"DPV2", "DPV OK"},
        {"HAVE", "HAS OK"},
        {"LAVD", "LAS OK"},
        {"R1L2.505", "R1L OK"}, // 3 decimals into hundredths: rounds to 251
        {"R1H10.000", "R1H OK"},
        {"RVL-0.250", "RVLI OK"},
        {"RVH99.999", "RVHI OK"},
        {"AOD1.25", "AOD OK"},
        {"TIS10", "TIS OK"},
        {"TOF-3", "TOF OK"},
        {"CK", "IP:1 DP:2 HAS:1 LAS:0 HALI:150 HALD:500 LALI:-4 LALD:-750 TIS:10 AOD:125 "
               "RVLI:0 RVLD:-250 RVHI:99 RVHD:999 R1L:251 R1H:1000 RCLI:0 RCLD:0 RCHI:100 "
               "RCHD:0 R2L:400 R2H:2000 TOF:-3 TC:0 EU:7"},
        {"IP0R", "IP OK"},
        {"DPT1", "DPTC OK"},
        {"DPC3", "DPI OK"},
        {"TCL", "TCL:1180"},
        {"TCM", "TCM:16420"},
        {"CVH", "CVH:30990"},
        {"TCC23.5", "TCC:235"},
        {"TCJ", "TCJ:235 TCD:-12 TCC:235"},
        {"ATH150,500", "ERR"}, // a comma is not a decimal point on the wire
        {"IP3", "ERR"},
        {"EU256", "ERR"},
        {"TIS5.0", "ERR"},
        {"VR1", "ERR"},
        {"ATH", "ERR"},
        {"XYZ", "ERR"},
        {"DEF", "DEF OK"},
        {"CK", defaults},
    };
    for (const auto &c : cases) {
        const std::string got = port.exchange(c.command);
        check(got == frame(c.reply), std::string(c.command) + ": got \"" + shown(got) + "\"");
    }

    const sim::MeterState s = meter.state();
    check(s.cal.coldTemp == 235, "DEF keeps the calibration");
    check(meter.received().size() == std::size(cases), "every command recorded");
    check(meter.received().at(2) == "ATH150.500", "commands recorded without CR");

    // A standard unit refuses the panel-mount commands.
    meter.setVersion(420);
    for (const char *command : {"AOD1.00", "TOF1", "IP0K", "TCM", "TCJ", "TCC20.0"})
        check(port.exchange(command) == frame("ERR"), std::string("standard unit: ") + command);
    check(port.exchange("VR") == frame("QX2700 Ver:420"), "version change");

    // Settings far outside what the commands accept still give a frame the
    // program can take.
    sim::MeterState extreme;
    for (int *f :
         {&extreme.inputClass, &extreme.decimalIndex, &extreme.highAlarmOn, &extreme.lowAlarmOn, &extreme.alarmHigh,
          &extreme.alarmLow, &extreme.talkInterval, &extreme.deadband, &extreme.voltScaleLow, &extreme.voltScaleHigh,
          &extreme.currScaleLow, &extreme.currScaleHigh, &extreme.voltRangeLow, &extreme.voltRangeHigh,
          &extreme.currRangeLow, &extreme.currRangeHigh, &extreme.tcOffset, &extreme.tcType, &extreme.unitsCode})
        *f = INT_MIN;
    meter.setState(extreme);
    const std::string big = port.exchange("CK");
    check(big.size() <= 1 + sim::MeterSimulator::maxBodyLength + 1 && big.back() == '\r', "CK body within 299 bytes");
}

// Each fault, for one command, then the meter is back to normal.
void testFaults()
{
    sim::MeterSimulator meter;
    check(meter.start(), "start");
    Port port(meter.devicePath());
    const std::string good = frame("QX2700 Ver:650");
    const struct {
        sim::Fault fault;
        std::string reply;
    } cases[] = {
        {sim::Fault::NoReply, ""},
        {sim::Fault::NoiseBeforeStart, std::string("\xFF\x00", 2) + good},
        {sim::Fault::MissingTag, frame("NAK")},
        {sim::Fault::EmptyBody, "%\r"},
    };
    for (const auto &c : cases) {
        meter.setFault(c.fault, 1);
        const std::string got = port.exchange("VR");
        check(got == c.reply, "fault " + std::to_string(int(c.fault)) + ": " + shown(got));
        check(port.exchange("VR") == good, "fault ends after one command");
    }

    meter.setFault(sim::Fault::NoCarriageReturn, 1);
    port.send("VR");
    const std::string endless = port.read(200);
    check(endless.size() == 401 && endless[0] == '%' && endless.find('\r') == std::string::npos,
          "no carriage return: 400 body bytes");
    check(port.exchange("VR") == good, "normal after the endless frame");

    // A fault without a count stays until cleared; the raw reply wins over
    // it, once, and does not use up the fault.
    meter.setFault(sim::Fault::MissingTag);
    meter.setNextReply("xy%TCL:99\r");
    check(port.exchange("TCL") == "xy%TCL:99\r", "raw reply sent as given");
    check(port.exchange("TCL") == frame("NAK"), "fault still set after the raw reply");
    check(port.exchange("TCL") == frame("NAK"), "fault without count stays");
    meter.setFault(sim::Fault::None);
    check(port.exchange("TCL") == frame("TCL:1180"), "fault cleared");

    // Faults spoil the reply only: the command still takes effect.
    meter.setFault(sim::Fault::NoReply, 1);
    port.exchange("ATH7.000");
    check(meter.state().alarmHigh == 7000, "command under a fault takes effect");
}

// The port can be opened and closed freely; the meter serves each opening.
void testReopen()
{
    sim::MeterSimulator meter;
    check(meter.start(), "start");
    for (int i = 0; i < 25; ++i) {
        Port port(meter.devicePath());
        check(port.exchange("VR") == frame("QX2700 Ver:650"), "reply after reopen " + std::to_string(i));
    }
    check(meter.waitForCommands(25, 2000), "waitForCommands sees them all");
    check(!meter.waitForCommands(26, 50), "waitForCommands times out");
    meter.clearReceived();
    check(meter.received().empty(), "clearReceived");
}

bool exists(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Hang-up: a partial frame, then the device and its link are gone; stop()
// is prompt with the port held open; a new start() serves again.
void testHangUpAndStop()
{
    std::string dirTemplate = (std::filesystem::temp_directory_path() / "qxsimXXXXXX").string();
    char *dir = ::mkdtemp(dirTemplate.data());
    check(dir != nullptr, "scratch dir");
    if (!dir)
        return;
    const std::string link = std::string(dir) + "/meter";

    sim::Options options;
    options.linkPath = link;
    sim::MeterSimulator meter(options);
    check(meter.start(), "start with link");
    const std::string first = meter.devicePath();
    {
        Port port(link);
        check(port.exchange("VR") == frame("QX2700 Ver:650"), "reply through the link");
        meter.setFault(sim::Fault::HangUp);
        port.send("CK");
        bool eof = false;
        const std::string partial = port.read(1000, &eof);
        check(partial.size() > 1 && partial[0] == '%' && partial.back() != '\r',
              "hang-up sends a partial frame: " + shown(partial));
        if (!eof)
            port.read(1000, &eof);
        check(eof, "line dead after hang-up");
    }
    // The line dies a moment before the meter has tidied up after it.
    for (int i = 0; i < 200 && meter.isRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    check(!meter.isRunning(), "not running after hang-up");
    check(!exists(first) && !exists(link), "device and link gone after hang-up");

    meter.setFault(sim::Fault::None);
    check(meter.start(), "start again after hang-up");
    {
        Port port(link);
        check(port.exchange("VR") == frame("QX2700 Ver:650"), "serving after restart");
        const auto t0 = std::chrono::steady_clock::now();
        meter.stop();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
        check(ms < 1000, "stop() took " + std::to_string(ms) + " ms");
    }
    check(!exists(link), "link removed by stop()");
    ::rmdir(dir);
}

} // namespace

// The TCP face answers as the pty does; a new client takes the line from
// the one before, a client that goes leaves the meter serving, and the
// hang-up fault drops the connection only.
void testSocketFace()
{
    sim::Options options;
    options.listenPort = 0;
    sim::MeterSimulator meter(options);
    check(meter.start(), "start with a TCP face");
    const std::string address = meter.socketAddress();
    check(address.rfind("socket://127.0.0.1:", 0) == 0, "socket address: " + address);
    Port pty(meter.devicePath());
    const std::string expected = pty.exchange("VR");
    check(expected.size() > 2 && expected.front() == '%', "VR on the pty: " + shown(expected));

    auto first = std::make_unique<Port>(Port::connectTo(address));
    check(first->ok(), "connect");
    check(first->exchange("VR") == expected, "VR on the socket answers as on the pty");
    Port second(Port::connectTo(address));
    check(second.exchange("VR") == expected, "VR from the client that took the line");
    bool eof = false;
    first->read(300, &eof);
    check(eof, "the first client's connection ends when the second takes the line");
    first.reset();

    meter.setFault(sim::Fault::HangUp, 1);
    eof = false;
    second.send("VR");
    const std::string cut = second.read(1000, &eof);
    check(eof, "hang-up on the socket drops the connection: " + shown(cut));
    check(meter.isRunning(), "the meter serves on after a client goes");
    Port third(Port::connectTo(address));
    check(third.exchange("VR") == expected, "a new client after the hang-up");
    check(pty.exchange("VR") == expected, "the pty answers as before");
    meter.stop();
    check(Port::connectTo(address) < 0, "stopped: the port no longer listens");
}

int main()
{
    testExchanges();
    testFaults();
    testReopen();
    testHangUpAndStop();
    testSocketFace();
    if (failures == 0)
        std::puts("qx-sim smoke test: all checks passed");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
