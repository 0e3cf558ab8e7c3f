// SPDX-License-Identifier: MIT
// Time of one exchange (command out, framed reply in) against the simulated
// meter on a pty, beyond the 20 ms pause the protocol puts before each
// command; with blocking waits and with the window's.  With --log every
// exchange also goes to a traffic log (in a temporary folder), as with
// "Log to file" on.  With --rfc2217 the meter sits behind ser2net on
// loopback (without its character delay) and the link opens its
// rfc2217:// address.
// Usage: bench_exchange [exchanges] [--log] [--rfc2217]
#include "BenchMeter.h"
#include "WindowWaits.h"
#include "comms/CommandSet.h"
#include "comms/TrafficLog.h"
#include "files/DataFileOpen.h"
#include "support/DeviceServer.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace {

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}
} // namespace

int main(int argc, char **argv)
{
    const auto app = makeWindowApplication(argc, argv);
    int runs = 200;
    bool logging = false, network = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--log") == 0)
            logging = true;
        else if (std::strcmp(argv[i], "--rfc2217") == 0)
            network = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    BenchMeter bench;
    if (!bench.start())
        return 1;
    comms::Link &link = bench.link;
    testing::DeviceServer server;
    if (network) {
        QString why;
        if (!server.start(QString::fromStdString(bench.meter.devicePath()), &why)) {
            std::fprintf(stderr, "ser2net: %s\n", qPrintable(why));
            return 1;
        }
        link.CloseCom();
        server.waitUntilDeviceFree();
        if (link.OpenDevice(server.rfc2217Address().toStdString(), 9600) != 0)
            return 1;
        std::printf("through ser2net: %s\n", qPrintable(server.rfc2217Address()));
    }
    QTemporaryDir folder;
    std::unique_ptr<comms::TrafficLog> log;
    if (logging) {
        log = std::make_unique<comms::TrafficLog>(folder.filePath("traffic.log").toStdString(), files::OpenLogFile);
        link.AddObserver(*log);
        std::printf("traffic log on: %s\n", log->path().c_str());
    }

    const double pause = link.Timing().preWritePause * 1000.0;
    for (const WaitMode &mode : waitModes()) {
        link.SetEventWait(mode.wait);
        for (int command : {comms::CMD_VR, comms::CMD_CK}) {
            std::vector<double> beyond;
            for (int i = 0; i < runs; ++i) {
                const auto start = std::chrono::steady_clock::now();
                std::ignore = link.SendCommand(command, 0); // a failed write fails the read below
                if (!link.ReadReply())
                    return 1;
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                beyond.push_back(took.count() - pause);
            }
            std::printf("%-14s %-3s %d exchanges: beyond the %.0f ms pause: median %.3f ms, p90 %.3f ms, max %.3f ms\n",
                        mode.name, comms::FindCommand(command)->mnemonic, runs, pause, percentile(beyond, 0.5),
                        percentile(beyond, 0.9), percentile(beyond, 1.0));
        }
    }
    if (log)
        link.RemoveObserver(*log);
    return 0;
}
