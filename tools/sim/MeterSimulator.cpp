// SPDX-License-Identifier: MIT
#include "MeterSimulator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

// ---------------------------------------------------------------------------
// The command set
// ---------------------------------------------------------------------------

enum class Form {
    None,    // the mnemonic alone
    Integer, // decimal integer, optional minus sign
    Decimal, // fixed-point number, optional minus sign
};

enum class Action {
    Status,       // report every setting
    Version,      // report the firmware version
    Store,        // store the argument into a setting
    Flag,         // store a fixed value into a setting
    Class,        // select the input class
    TcClass,      // thermocouple class with a given type
    Defaults,     // restore the factory settings
    Reading,      // report a calibration reading
    ColdJunction, // report the three cold-junction values
    ColdTemp,     // store the reference temperature and report it
};

using Field = int &(*)(MeterState &);

template <int MeterState::*F> int &field(MeterState &s)
{
    return s.*F;
}

template <int CalibrationReadings::*F> int &calField(MeterState &s)
{
    return s.cal.*F;
}

struct CommandDef {
    std::string_view mnemonic;
    Form form;
    int decimals; // Decimal: decimal places kept in the stored unit
    Action action;
    Field target;          // Store, Flag, Reading, ColdTemp
    int value;             // Flag: the value stored; TcClass: the type
    long long min, max;    // Store: accepted range in the stored unit
    std::string_view text; // acknowledgement, or the tag of a reading
    bool panelOnly;        // only the panel-mount unit knows this command
};

constexpr long long anyMin = INT_MIN;
constexpr long long anyMax = INT_MAX;

constexpr CommandDef plain(std::string_view m, Action a, std::string_view ack = {})
{
    return {m, Form::None, 0, a, nullptr, 0, 0, 0, ack, false};
}

constexpr CommandDef integer(std::string_view m, Field f, long long lo, long long hi, std::string_view ack,
                             bool panel = false)
{
    return {m, Form::Integer, 0, Action::Store, f, 0, lo, hi, ack, panel};
}

constexpr CommandDef decimal(std::string_view m, int places, Field f, long long lo, long long hi, std::string_view ack,
                             bool panel = false)
{
    return {m, Form::Decimal, places, Action::Store, f, 0, lo, hi, ack, panel};
}

constexpr CommandDef flag(std::string_view m, Field f, int v, std::string_view ack)
{
    return {m, Form::None, 0, Action::Flag, f, v, 0, 0, ack, false};
}

constexpr CommandDef tcClass(std::string_view m, int type)
{
    return {m, Form::None, 0, Action::TcClass, nullptr, type, 0, 0, "IP", true};
}

constexpr CommandDef reading(std::string_view m, Field f, bool panel = false)
{
    return {m, Form::None, 0, Action::Reading, f, 0, 0, 0, m, panel};
}

using S = MeterState;
using C = CalibrationReadings;

// In the alarm, enable and decimal-point families the letter T, V or C names
// the input class.  This meter keeps one decimal point, one pair of set
// points and one pair of enables whatever the class; the scaling is kept per
// class (RV.. voltage, RC.. current).
constexpr CommandDef commands[] = {
    plain("CK", Action::Status),
    plain("VR", Action::Version),
    integer("EU", &field<&S::unitsCode>, 0, 255, "EU"),
    {"IP", Form::Integer, 0, Action::Class, nullptr, 0, 0, 2, "IP", false},
    tcClass("IP0K", 0),
    tcClass("IP0J", 1),
    tcClass("IP0T", 2),
    tcClass("IP0R", 3),
    plain("DEF", Action::Defaults, "DEF"),
    integer("DPT", &field<&S::decimalIndex>, 0, 3, "DPTC"),
    integer("DPV", &field<&S::decimalIndex>, 0, 3, "DPV"),
    integer("DPC", &field<&S::decimalIndex>, 0, 3, "DPI"),
    decimal("ATH", 3, &field<&S::alarmHigh>, anyMin, anyMax, "ATHI"),
    decimal("ATL", 3, &field<&S::alarmLow>, anyMin, anyMax, "ATLI"),
    decimal("AVH", 3, &field<&S::alarmHigh>, anyMin, anyMax, "AVHI"),
    decimal("AVL", 3, &field<&S::alarmLow>, anyMin, anyMax, "AVLI"),
    decimal("ACH", 3, &field<&S::alarmHigh>, anyMin, anyMax, "ACHI"),
    decimal("ACL", 3, &field<&S::alarmLow>, anyMin, anyMax, "ACLI"),
    flag("HATE", &field<&S::highAlarmOn>, 1, "HAS"),
    flag("HATD", &field<&S::highAlarmOn>, 0, "HAS"),
    flag("HAVE", &field<&S::highAlarmOn>, 1, "HAS"),
    flag("HAVD", &field<&S::highAlarmOn>, 0, "HAS"),
    flag("HACE", &field<&S::highAlarmOn>, 1, "HAS"),
    flag("HACD", &field<&S::highAlarmOn>, 0, "HAS"),
    flag("LATE", &field<&S::lowAlarmOn>, 1, "LAS"),
    flag("LATD", &field<&S::lowAlarmOn>, 0, "LAS"),
    flag("LAVE", &field<&S::lowAlarmOn>, 1, "LAS"),
    flag("LAVD", &field<&S::lowAlarmOn>, 0, "LAS"),
    flag("LACE", &field<&S::lowAlarmOn>, 1, "LAS"),
    flag("LACD", &field<&S::lowAlarmOn>, 0, "LAS"),
    integer("TIS", &field<&S::talkInterval>, 0, 510, "TIS"),
    reading("TCL", &calField<&C::tcLow>),
    reading("TCM", &calField<&C::tcMid>, true),
    reading("TCH", &calField<&C::tcHigh>),
    reading("CCL", &calField<&C::currLow>),
    reading("CCH", &calField<&C::currHigh>),
    reading("CVL", &calField<&C::voltLow>),
    reading("CVH", &calField<&C::voltHigh>),
    decimal("RVL", 3, &field<&S::voltScaleLow>, anyMin, anyMax, "RVLI"),
    decimal("RVH", 3, &field<&S::voltScaleHigh>, anyMin, anyMax, "RVHI"),
    decimal("RCL", 3, &field<&S::currScaleLow>, anyMin, anyMax, "RCLI"),
    decimal("RCH", 3, &field<&S::currScaleHigh>, anyMin, anyMax, "RCHI"),
    decimal("R1L", 2, &field<&S::voltRangeLow>, anyMin, anyMax, "R1L"),
    decimal("R1H", 2, &field<&S::voltRangeHigh>, anyMin, anyMax, "R1H"),
    decimal("R2L", 2, &field<&S::currRangeLow>, anyMin, anyMax, "R2L"),
    decimal("R2H", 2, &field<&S::currRangeHigh>, anyMin, anyMax, "R2H"),
    decimal("AOD", 2, &field<&S::deadband>, 0, anyMax, "AOD", true),
    integer("TOF", &field<&S::tcOffset>, anyMin, anyMax, "TOF", true),
    {"TCJ", Form::None, 0, Action::ColdJunction, nullptr, 0, 0, 0, "TCJ", true},
    {"TCC", Form::Decimal, 1, Action::ColdTemp, &calField<&C::coldTemp>, 0, anyMin, anyMax, "TCC", true},
};

// The command whose mnemonic is the longest prefix of `text` ("IP0K" before
// "IP"), or nullptr.
const CommandDef *findCommand(std::string_view text)
{
    const CommandDef *best = nullptr;
    for (const CommandDef &c : commands) {
        if (text.substr(0, c.mnemonic.size()) == c.mnemonic && (!best || c.mnemonic.size() > best->mnemonic.size()))
            best = &c;
    }
    return best;
}

// Reads "[-]digits[.digits]" as an integer count of 10^-places units,
// rounding half away from zero.  With `wholeOnly` no point is allowed.
// Plain character arithmetic: the locale has no say.
std::optional<long long> parseScaled(std::string_view text, int places, bool wholeOnly)
{
    constexpr long long limit = 1'000'000'000'000'000LL; // far beyond any int result
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;

    long long whole = 0;
    int digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > limit)
            return std::nullopt;
    }

    long long fraction = 0;
    int kept = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == '.') {
        if (wholeOnly)
            return std::nullopt;
        ++i;
        for (int seen = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++seen) {
            ++digits;
            if (seen < places) {
                fraction = fraction * 10 + (text[i] - '0');
                ++kept;
            } else if (seen == places) {
                roundUp = text[i] >= '5';
            }
        }
    }
    if (digits == 0 || i != text.size())
        return std::nullopt;

    long long value = whole;
    for (int p = 0; p < places; ++p)
        value *= 10;
    for (; kept < places; ++kept)
        fraction *= 10;
    value += fraction + (roundUp ? 1 : 0);
    return negative ? -value : value;
}

bool isPanelMount(int versionTimes100)
{
    return versionTimes100 >= 500 && versionTimes100 < 700;
}

void putField(std::string &body, std::string_view tag, long long value)
{
    if (!body.empty())
        body += ' ';
    body += tag;
    body += std::to_string(value);
}

// A value in thousandths as an integer part and thousandths; both carry the
// sign of the value (-4750 is -4 and -750).
void splitField(std::string &body, std::string_view intTag, std::string_view fracTag, int thousandths)
{
    putField(body, intTag, thousandths / 1000);
    putField(body, fracTag, thousandths % 1000);
}

std::string statusBody(const MeterState &s)
{
    std::string b;
    putField(b, "IP:", s.inputClass);
    putField(b, "DP:", s.decimalIndex);
    putField(b, "HAS:", s.highAlarmOn);
    putField(b, "LAS:", s.lowAlarmOn);
    splitField(b, "HALI:", "HALD:", s.alarmHigh);
    splitField(b, "LALI:", "LALD:", s.alarmLow);
    putField(b, "TIS:", s.talkInterval);
    putField(b, "AOD:", s.deadband);
    splitField(b, "RVLI:", "RVLD:", s.voltScaleLow);
    splitField(b, "RVHI:", "RVHD:", s.voltScaleHigh);
    putField(b, "R1L:", s.voltRangeLow);
    putField(b, "R1H:", s.voltRangeHigh);
    splitField(b, "RCLI:", "RCLD:", s.currScaleLow);
    splitField(b, "RCHI:", "RCHD:", s.currScaleHigh);
    putField(b, "R2L:", s.currRangeLow);
    putField(b, "R2H:", s.currRangeHigh);
    putField(b, "TOF:", s.tcOffset);
    putField(b, "TC:", s.tcType);
    putField(b, "EU:", s.unitsCode);
    return b;
}

constexpr std::string_view errorBody = "ERR";
constexpr std::string_view missingTagBody = "NAK";

} // namespace

// ---------------------------------------------------------------------------
// The meter's answers
// ---------------------------------------------------------------------------

std::string MeterSimulator::answer(MeterState &s, int versionTimes100, const std::string &command)
{
    const CommandDef *c = findCommand(command);
    if (!c || (c->panelOnly && !isPanelMount(versionTimes100)))
        return std::string(errorBody);

    const std::string_view arg = std::string_view(command).substr(c->mnemonic.size());
    long long value = 0;
    if (c->form == Form::None) {
        if (!arg.empty())
            return std::string(errorBody);
    } else {
        const auto parsed = parseScaled(arg, c->decimals, c->form == Form::Integer);
        if (!parsed || *parsed < c->min || *parsed > c->max)
            return std::string(errorBody);
        value = *parsed;
    }

    const std::string ack = std::string(c->text) + " OK";
    switch (c->action) {
    case Action::Status: {
        std::string body = statusBody(s);
        // The meter's transmit buffer holds no more than this; only settings
        // far outside what the commands accept could reach it.
        if (body.size() > maxBodyLength)
            body.resize(maxBodyLength);
        return body;
    }
    case Action::Version: return "QX2700 Ver:" + std::to_string(versionTimes100);
    case Action::Store: c->target(s) = static_cast<int>(value); return ack;
    case Action::Flag: c->target(s) = c->value; return ack;
    case Action::Class: s.inputClass = static_cast<int>(value); return ack;
    case Action::TcClass:
        s.inputClass = 0;
        s.tcType = c->value;
        return ack;
    case Action::Defaults: {
        const CalibrationReadings cal = s.cal; // a reset keeps the calibration
        s = MeterState{};
        s.cal = cal;
        return ack;
    }
    case Action::Reading: return std::string(c->text) + ":" + std::to_string(c->target(s));
    case Action::ColdJunction:
        return "TCJ:" + std::to_string(s.cal.coldJunction) + " TCD:" + std::to_string(s.cal.coldDrift) +
               " TCC:" + std::to_string(s.cal.coldTemp);
    case Action::ColdTemp: c->target(s) = static_cast<int>(value); return "TCC:" + std::to_string(s.cal.coldTemp);
    }
    return std::string(errorBody);
}

// ---------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------

MeterSimulator::MeterSimulator(Options options) : options_(std::move(options)), version_(options_.versionTimes100) {}

MeterSimulator::~MeterSimulator()
{
    stop();
}

namespace {

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

std::string errnoText(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

bool setNonBlockingCloexec(int fd)
{
    const int fl = ::fcntl(fd, F_GETFL);
    const int fdfl = ::fcntl(fd, F_GETFD);
    return fl >= 0 && fdfl >= 0 && ::fcntl(fd, F_SETFL, fl | O_NONBLOCK) == 0 &&
           ::fcntl(fd, F_SETFD, fdfl | FD_CLOEXEC) == 0;
}

// Removes the symlink at `link` if it still points at `target`.
void removeLink(const std::string &link, const std::string &target)
{
    char buf[4096];
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    if (n >= 0 && std::string_view(buf, static_cast<std::size_t>(n)) == target)
        ::unlink(link.c_str());
}

} // namespace

bool MeterSimulator::start(std::string *error)
{
    auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        closeFd(masterFd_);
        closeFd(slaveFd_);
        closeFd(listenFd_);
        closeFd(wakeRead_);
        closeFd(wakeWrite_);
        return false;
    };

    {
        std::lock_guard lock(mutex_);
        if (running_) {
            if (error)
                *error = "the simulator is already running";
            return false;
        }
    }
    stop(); // collects what a hang-up left behind

    masterFd_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd_ < 0)
        return fail(errnoText("posix_openpt"));
    if (!setNonBlockingCloexec(masterFd_))
        return fail(errnoText("fcntl"));
    if (::grantpt(masterFd_) != 0)
        return fail(errnoText("grantpt"));
    if (::unlockpt(masterFd_) != 0)
        return fail(errnoText("unlockpt"));
    const char *name = ::ptsname(masterFd_);
    if (!name)
        return fail(errnoText("ptsname"));
    const std::string path = name;

    // Our own handle on the slave keeps the line up while the program under
    // test opens and closes the port: without it the master would see a
    // hang-up each time the last user closes the device.
    slaveFd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveFd_ < 0)
        return fail(errnoText("open slave"));
    termios tio{};
    if (::tcgetattr(slaveFd_, &tio) != 0)
        return fail(errnoText("tcgetattr"));
    ::cfmakeraw(&tio); // carriage returns pass untranslated, no echo
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    if (::tcsetattr(slaveFd_, TCSANOW, &tio) != 0)
        return fail(errnoText("tcsetattr"));

    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return fail(errnoText("pipe"));
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    if (!setNonBlockingCloexec(wakeRead_) || !setNonBlockingCloexec(wakeWrite_))
        return fail(errnoText("fcntl"));

    int port = 0;
    if (options_.listenPort >= 0) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listenFd_ < 0)
            return fail(errnoText("socket"));
        const int on = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(options_.listenPort));
        socklen_t size = sizeof address;
        if (::bind(listenFd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(listenFd_, 4) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return fail(errnoText("listen"));
        port = ntohs(address.sin_port);
    }

    linkMade_ = false;
    if (!options_.linkPath.empty()) {
        // Made under a scratch name and renamed over the old link, so that
        // whatever was there is replaced in one step.
        const std::string scratch = options_.linkPath + ".new" + std::to_string(::getpid());
        ::unlink(scratch.c_str());
        if (::symlink(path.c_str(), scratch.c_str()) != 0)
            return fail(errnoText(("symlink " + options_.linkPath).c_str()));
        if (::rename(scratch.c_str(), options_.linkPath.c_str()) != 0) {
            const std::string why = errnoText(("symlink " + options_.linkPath).c_str());
            ::unlink(scratch.c_str());
            return fail(why);
        }
        linkMade_ = true;
    }

    {
        std::lock_guard lock(mutex_);
        devicePath_ = path;
        boundPort_ = port;
        running_ = true;
    }
    thread_ = std::thread(&MeterSimulator::serve, this);
    return true;
}

void MeterSimulator::stop()
{
    if (thread_.joinable()) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &wake, 1);
        thread_.join();
    }
    closeDevice();
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
    std::lock_guard lock(mutex_);
    running_ = false;
}

// Closes both sides of the pty (the device node disappears with the master)
// and removes the symlink.  Runs on the serving thread after a hang-up, or
// on the owner's thread once the serving thread has ended.
void MeterSimulator::closeDevice()
{
    closeFd(masterFd_);
    closeFd(slaveFd_);
    closeFd(clientFd_);
    closeFd(listenFd_);
    if (linkMade_) {
        std::string path;
        {
            std::lock_guard lock(mutex_);
            path = devicePath_;
        }
        removeLink(options_.linkPath, path);
        linkMade_ = false;
    }
}

bool MeterSimulator::isRunning() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

std::string MeterSimulator::devicePath() const
{
    std::lock_guard lock(mutex_);
    return devicePath_;
}

std::string MeterSimulator::socketAddress() const
{
    std::lock_guard lock(mutex_);
    return boundPort_ > 0 ? "socket://127.0.0.1:" + std::to_string(boundPort_) : std::string();
}

// ---------------------------------------------------------------------------
// Settings shared with the owner
// ---------------------------------------------------------------------------

void MeterSimulator::setVersion(int versionTimes100)
{
    std::lock_guard lock(mutex_);
    version_ = versionTimes100;
}

void MeterSimulator::setFault(Fault f, int count)
{
    std::lock_guard lock(mutex_);
    fault_ = count == 0 ? Fault::None : f;
    faultCount_ = count;
}

void MeterSimulator::setNextReply(std::string rawBytes)
{
    std::lock_guard lock(mutex_);
    nextReply_ = std::move(rawBytes);
    haveNextReply_ = true;
}

std::vector<std::string> MeterSimulator::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

void MeterSimulator::clearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
}

bool MeterSimulator::waitForCommands(std::size_t n, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    return commandArrived_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                                    [&] { return received_.size() >= n; });
}

MeterState MeterSimulator::state() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

void MeterSimulator::setState(const MeterState &s)
{
    std::lock_guard lock(mutex_);
    state_ = s;
}

// ---------------------------------------------------------------------------
// Serving thread
// ---------------------------------------------------------------------------

namespace {

// A line without a carriage return longer than this is line noise; the
// meter drops it.
constexpr std::size_t maxCommandLength = 1024;

// Filler of the frame that never ends; the body grows to this many bytes.
constexpr std::size_t endlessBodyLength = 400;

// How long a hang-up waits for the program under test to take the partial
// frame before the line goes dead.
constexpr int hangUpDrainMs = 250;
constexpr int hangUpArriveMs = 30;

} // namespace

void MeterSimulator::serve()
{
    std::string ptyLine, clientLine;
    for (;;) {
        pollfd fds[4] = {
            {masterFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}, {listenFd_, POLLIN, 0}, {clientFd_, POLLIN, 0}};
        if (::poll(fds, 4, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return; // stop()
        if (fds[2].revents & POLLIN) {
            const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client >= 0) {
                closeFd(clientFd_); // the line is the newcomer's now
                clientFd_ = client;
                clientLine.clear();
            }
        }
        if ((fds[3].revents & (POLLIN | POLLHUP | POLLERR)) && !takeBytes(clientFd_, clientLine))
            closeFd(clientFd_); // the client went; the meter waits for the next
        if (masterFd_ < 0)
            return; // hung up
        if (fds[0].revents & POLLIN) {
            if (!takeBytes(masterFd_, ptyLine) || masterFd_ < 0)
                return; // hung up
            continue;
        }
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            // Not expected while we hold the slave open; do not spin on it.
            pollfd wake = {wakeRead_, POLLIN, 0};
            if (::poll(&wake, 1, 20) > 0)
                return;
        }
    }
}

bool MeterSimulator::takeBytes(int &fd, std::string &line)
{
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    if (n == 0)
        return false;
    for (ssize_t i = 0; i < n && fd >= 0; ++i) {
        const char ch = buf[i];
        if (ch == '\r') {
            handleCommand(line, fd);
            line.clear();
        } else if (ch != '\n') {
            line += ch;
            if (line.size() > maxCommandLength)
                line.clear();
        }
    }
    return true;
}

void MeterSimulator::handleCommand(const std::string &command, int &replyFd)
{
    std::string bytes;
    Fault fault = Fault::None;
    {
        std::lock_guard lock(mutex_);
        received_.push_back(command);
        // The command always takes effect; faults only spoil the reply.
        const std::string body = answer(state_, version_, command);
        if (haveNextReply_) {
            bytes = std::move(nextReply_);
            nextReply_.clear();
            haveNextReply_ = false;
        } else {
            fault = fault_;
            if (fault_ != Fault::None && faultCount_ > 0 && --faultCount_ == 0)
                fault_ = Fault::None;
            switch (fault) {
            case Fault::None: bytes = "%" + body + "\r"; break;
            case Fault::NoReply: break;
            case Fault::NoiseBeforeStart: bytes = std::string("\xFF\x00", 2) + "%" + body + "\r"; break;
            case Fault::MissingTag: bytes = "%" + std::string(missingTagBody) + "\r"; break;
            case Fault::EmptyBody: bytes = "%\r"; break;
            case Fault::NoCarriageReturn:
                // The real body, so that a reader that ignores the missing
                // end would take it for a good reply.
                bytes = "%" + body.substr(0, endlessBodyLength);
                bytes.resize(1 + endlessBodyLength, '#');
                break;
            case Fault::HangUp: bytes = "%" + body.substr(0, 3); break;
            }
        }
    }
    commandArrived_.notify_all();

    if (!bytes.empty())
        writeTo(replyFd, bytes);

    if (fault == Fault::HangUp && replyFd == clientFd_) {
        // The device server's connection drops, as when its line goes dead.
        ::shutdown(clientFd_, SHUT_RDWR);
        closeFd(clientFd_);
    } else if (fault == Fault::HangUp) {
        // Give the reader a moment to take the partial frame, then the
        // device vanishes.  The bytes reach the slave's queue a little after
        // the write returns, so an empty queue counts only once they have
        // been seen there, or after a short while.
        bool seen = false;
        for (int waited = 0; waited < hangUpDrainMs; waited += 2) {
            int pending = 0;
            if (::ioctl(slaveFd_, FIONREAD, &pending) != 0)
                break;
            if (pending > 0)
                seen = true;
            else if (seen || waited >= hangUpArriveMs)
                break;
            pollfd wake = {wakeRead_, POLLIN, 0};
            if (::poll(&wake, 1, 2) > 0)
                break;
        }
        closeDevice();
        std::lock_guard lock(mutex_);
        running_ = false;
    }

    if (options_.onCommand)
        options_.onCommand(command);
}

// Writes the reply.  When the program under test does not read and the
// line's buffer is full, the rest is dropped, as bytes are lost on a serial
// line whose receiver overruns.  False on stop() or a dead line.
bool MeterSimulator::writeTo(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A client that went must not end the process with SIGPIPE.
        const ssize_t n = fd == clientFd_ ? ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL)
                                          : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return false;
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeRead_, POLLIN, 0}};
        const int r = ::poll(fds, 2, 100);
        if (r == 0)
            return true; // overrun: the rest is lost
        if (r < 0 && errno != EINTR)
            return false;
        if (fds[1].revents)
            return false;
    }
    return true;
}

} // namespace sim

namespace sim {

int MeterSimulator::lineBaud() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    termios tio{};
    if (slaveFd_ < 0 || ::tcgetattr(slaveFd_, &tio) != 0)
        return 0;
    switch (::cfgetospeed(&tio)) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return -1;
    }
}

} // namespace sim
