// Time of one exchange (command out, framed reply in) against the simulated
// meter on a pty, beyond the 20 ms pause the protocol puts before each
// command.  Usage: bench_exchange [exchanges]
#include "BenchMeter.h"
#include "comms/CommandSet.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    BenchMeter bench;
    if (!bench.start())
        return 1;
    comms::Link &link = bench.link;

    const double pause = link.timing().preWritePause * 1000.0;
    for (int command : {comms::CMD_VR, comms::CMD_CK}) {
        std::vector<double> beyond;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            link.SendCommand(command, 0);
            if (!link.ReadReply())
                return 1;
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            beyond.push_back(took.count() - pause);
        }
        std::printf("%-3s %d exchanges: beyond the %.0f ms pause: median %.3f ms, p90 %.3f ms, max %.3f ms\n",
                    comms::FindCommand(command)->mnemonic, runs, pause, percentile(beyond, 0.5),
                    percentile(beyond, 0.9), percentile(beyond, 1.0));
    }
    return 0;
}
