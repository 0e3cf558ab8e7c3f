// qx-sim: a simulated QX-2700 meter on a pseudo-terminal.
//
//   qx-sim [--version 650] [--link PATH] [--log FILE] [--fault NAME[:COUNT]]
//
// Prints the device path as the first line of its output, then serves until
// SIGINT, SIGTERM or SIGHUP (or until the meter hangs up under the hang-up
// fault).  Point the program under test at the printed device or the link.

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

void usage(std::ostream &out)
{
    out << "usage: qx-sim [--version N] [--link PATH] [--log FILE] [--fault NAME[:COUNT]]\n"
           "  --version N    firmware version times 100 that VR reports (default 650;\n"
           "                 500..699 panel-mount, otherwise a standard unit)\n"
           "  --link PATH    make a symlink to the device at PATH (removed on exit)\n"
           "  --log FILE     append every command received to FILE, one per line\n"
           "  --fault NAME   none, no-reply, noise, missing-tag, empty-body, no-cr,\n"
           "                 hang-up; with :COUNT only for the next COUNT commands\n";
}

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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
        if (i + 1 >= argc) {
            std::cerr << "qx-sim: " << arg << ": unknown option or missing value\n";
            usage(std::cerr);
            return 2;
        }
        const std::string_view value = argv[++i];
        if (arg == "--version") {
            const auto v = parseInt(value);
            if (!v) {
                std::cerr << "qx-sim: --version needs an integer, such as 650\n";
                return 2;
            }
            options.versionTimes100 = *v;
        } else if (arg == "--link") {
            options.linkPath = value;
        } else if (arg == "--log") {
            logPath = value;
        } else if (arg == "--fault") {
            const std::size_t colon = value.find(':');
            const auto f = parseFault(value.substr(0, colon));
            std::optional<int> count = -1;
            if (colon != std::string_view::npos) {
                count = parseInt(value.substr(colon + 1));
                if (count && *count < 1)
                    count.reset();
            }
            if (!f || !count) {
                std::cerr << "qx-sim: bad fault '" << value << "'\n";
                usage(std::cerr);
                return 2;
            }
            fault = *f;
            faultCount = *count;
        } else {
            std::cerr << "qx-sim: unknown option " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::app);
        if (!log) {
            std::cerr << "qx-sim: cannot open log file " << logPath << "\n";
            return 1;
        }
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

    sim::MeterSimulator meter(std::move(options));
    meter.setFault(fault, faultCount);
    std::string error;
    if (!meter.start(&error)) {
        std::cerr << "qx-sim: " << error << "\n";
        return 1;
    }
    std::cout << meter.devicePath() << std::endl;

    const timespec tick = {0, 200'000'000};
    for (;;) {
        const int sig = sigtimedwait(&signals, nullptr, &tick);
        if (sig > 0)
            break;
        if (sig < 0 && errno != EAGAIN && errno != EINTR)
            break;
        if (!meter.isRunning()) {
            std::cerr << "qx-sim: the meter hung up\n";
            break;
        }
    }
    meter.stop();
    return 0;
}
