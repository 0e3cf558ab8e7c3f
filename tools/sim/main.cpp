// SPDX-License-Identifier: MIT
// quillspan-simulator: a simulated QX-2700 meter on a pseudo-terminal, to
// try the window and the command line without a meter (the tests and the
// demo run it too; the build folder also calls it qx-sim).
//
//   quillspan-simulator [--version 650] [--link PATH] [--log FILE] [--fault NAME[:COUNT]] [--listen PORT]
//
// Prints the port to use (its device) as the first line of its standard
// output, where scripts read it (with --listen its socket:// address as the
// second), how to try it on stderr, then serves until SIGINT, SIGTERM
// or SIGHUP (or until the meter hangs up under the hang-up fault).

#include "MeterSimulator.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Turns the command line into sim::Options plus a fault, runs one MeterSimulator with them and
// waits in the main thread until a signal arrives or the meter stops running. Parsing finishes
// before anything is opened, so a bad argument ends with status 2 and no device made; a log file
// or meter that cannot be opened ends with status 1. Commands are answered on the simulator's own
// thread, which reaches back into this code only through the onCommand callback that writes the
// log. Signals have to be blocked before that thread starts, and the fault is set before it too.
constexpr const char *kName = "quillspan-simulator";

void usage(std::ostream &out)
{
    out << "usage: " << kName << " [--version N] [--link PATH] [--log FILE] [--fault NAME[:COUNT]]\n"
        << "       [--listen PORT]\n"
        << "A simulated QX-2700 meter on a pseudo-terminal, to try quillspan and\n"
           "quillspan-cli without a meter.  It prints the port to use, then answers\n"
           "like a meter until Ctrl-C.\n"
           "\n"
           "  --version N    firmware version times 100 that the meter reports (default\n"
           "                 650; 500..699 a panel-mount unit, otherwise a standard unit)\n"
           "  --link PATH    also name the port PATH, a symbolic link (removed on exit)\n"
           "  --log FILE     append every command received to FILE, one per line\n"
           "  --fault NAME   answer wrongly: none, no-reply, noise, missing-tag,\n"
           "                 empty-body, no-cr, hang-up; with :COUNT only for the next\n"
           "                 COUNT commands\n"
           "  --listen PORT  also answer on TCP port PORT of 127.0.0.1 (0: any free port),\n"
           "                 as a meter behind a raw-TCP device server; the second line\n"
           "                 printed is its socket://127.0.0.1:PORT address\n"
           "  -h, --help     show this help\n"
           "\n"
           "Example:\n"
           "  $ "
        << kName
        << "\n"
           "  /dev/pts/3\n"
           "  $ quillspan --port /dev/pts/3                 # in another terminal\n"
           "  $ quillspan-cli --port /dev/pts/3 read\n";
}

// How to try it, for the person who started it; scripts read only stdout.
void sayHowToTry(const std::string &port, int versionTimes100)
{
    // The same 500 to 699 range that Options::versionTimes100 documents; keep the two in step, or
    // the text on stderr will disagree with how the meter answers.
    const bool panelMount = versionTimes100 >= 500 && versionTimes100 <= 699;
    char version[16];
    // The two-digit padding keeps the hundredths in place: 650 gives 6.50 and 405 gives 4.05, not
    // 4.5.
    std::snprintf(version, sizeof version, "%d.%02d", versionTimes100 / 100, versionTimes100 % 100);
    std::cerr << "A simulated QX-2700 (" << (panelMount ? "panel mount" : "standard unit") << ", firmware " << version
              << ") answers on " << port
              << ".\n"
                 "Try it from another terminal:\n"
                 "  quillspan --port "
              << port << "\n  quillspan-cli --port " << port
              << " read\n"
                 "Ctrl-C stops it.\n";
}

// Accepts a decimal integer only if it fills the whole text. Empty text, a leading plus sign or
// space, and values too large for int all give nullopt.
std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "650x" would pass as 650
    // without the comparison of the end pointer.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Matches the exact lower-case spelling. An unknown name gives nullopt, which keeps it distinct
// from "none", a valid choice.
std::optional<sim::Fault> parseFault(std::string_view name)
{
    static constexpr std::pair<std::string_view, sim::Fault> names[] = {
        {"none", sim::Fault::None},
        {"no-reply", sim::Fault::NoReply},
        {"noise", sim::Fault::NoiseBeforeStart},
        {"missing-tag", sim::Fault::MissingTag},
        {"empty-body", sim::Fault::EmptyBody},
        {"no-cr", sim::Fault::NoCarriageReturn},
        {"hang-up", sim::Fault::HangUp},
    };
    for (const auto &[n, f] : names) {
        if (n == name)
            return f;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    sim::Options options;
    std::string logPath;
    sim::Fault fault = sim::Fault::None;
    int faultCount = -1;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            usage(std::cout);
            return 0;
        }
        // Every option except help takes a value, so a last argument standing alone is an error
        // whether or not its name is known.
        if (i + 1 >= argc) {
            std::cerr << kName << ": " << arg << ": unknown option or missing value\n";
            usage(std::cerr);
            return 2;
        }
        // Takes the next argument whatever it looks like: "--link --log" makes a link named
        // "--log".
        const std::string_view value = argv[++i];
        if (arg == "--version") {
            const auto v = parseInt(value);
            if (!v) {
                std::cerr << kName << ": --version needs an integer, such as 650\n";
                return 2;
            }
            options.versionTimes100 = *v;
        } else if (arg == "--link") {
            options.linkPath = value;
        } else if (arg == "--listen") {
            const auto port = parseInt(value);
            // The lower bound also keeps a typed -1 from passing as the listenPort value that
            // means no TCP port.
            if (!port || *port < 0 || *port > 65535) {
                std::cerr << kName << ": --listen needs a TCP port number, 0 to 65535\n";
                return 2;
            }
            options.listenPort = *port;
        } else if (arg == "--log") {
            logPath = value;
        } else if (arg == "--fault") {
            // Without a colon, find() gives npos and substr(0, npos) is the whole value. "noise:3"
            // splits into "noise" and 3.
            const std::size_t colon = value.find(':');
            const auto f = parseFault(value.substr(0, colon));
            // -1 means until cleared and comes only from leaving the count out; a typed count
            // below 1 is refused, as is the empty one in "noise:".
            std::optional<int> count = -1;
            if (colon != std::string_view::npos) {
                count = parseInt(value.substr(colon + 1));
                if (count && *count < 1)
                    count.reset();
            }
            if (!f || !count) {
                std::cerr << kName << ": bad fault '" << value << "'\n";
                usage(std::cerr);
                return 2;
            }
            fault = *f;
            faultCount = *count;
        } else {
            std::cerr << kName << ": unknown option " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::app);
        if (!log) {
            std::cerr << kName << ": cannot open log file " << logPath << "\n";
            return 1;
        }
        // Runs on the serving thread and holds a reference, so log must outlive the meter; being
        // declared earlier, it is destroyed later. Flushing per command lets a reader follow the
        // file live.
        options.onCommand = [&log](const std::string &command) {
            log << command << '\n';
            log.flush();
        };
    }

    // The signals are taken synchronously below; block them before the
    // serving thread starts so that it inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Copied here because options is moved from two lines below, and both values are needed for
    // the closing hint.
    const std::string link = options.linkPath;
    const int versionTimes100 = options.versionTimes100;
    sim::MeterSimulator meter(std::move(options));
    // Set before start() so that even the first command meets the fault.
    meter.setFault(fault, faultCount);
    std::string error;
    if (!meter.start(&error)) {
        std::cerr << kName << ": " << error << "\n";
        return 1;
    }
    // endl rather than a newline: into a pipe, stdout is buffered, and a script waiting for this
    // line would otherwise get nothing while the loop below runs.
    std::cout << meter.devicePath() << std::endl;
    if (!meter.socketAddress().empty())
        std::cout << meter.socketAddress() << std::endl;
    sayHowToTry(link.empty() ? meter.devicePath() : link, versionTimes100);

    // 200 ms, the longest wait before the loop looks again at whether the meter still runs.
    const timespec tick = {0, 200'000'000};
    for (;;) {
        const int sig = sigtimedwait(&signals, nullptr, &tick);
        if (sig > 0)
            break;
        // EAGAIN is the tick running out and EINTR an unrelated interruption; both go on to the
        // check below. Another error would recur at once and spin the loop, so it ends it.
        if (sig < 0 && errno != EAGAIN && errno != EINTR)
            break;
        if (!meter.isRunning()) {
            std::cerr << kName << ": the meter hung up\n";
            break;
        }
    }
    meter.stop();
    return 0;
}
