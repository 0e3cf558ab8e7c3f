// A complete configuration write for each input class against the simulated
// meter on a pty, divided by the floor the protocol sets: the 20 ms pause
// before every command (the bytes' own time on the wire is nil on a pty).
// With blocking waits and with the window's.  Usage: bench_write [writes per class]
#include "BenchMeter.h"
#include "WindowWaits.h"
#include "device/WriteSequence.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    const auto app = makeWindowApplication(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    BenchMeter bench;
    if (!bench.start())
        return 1;
    comms::Link &link = bench.link;

    const char *names[] = {"thermocouple", "voltage", "current"};
    for (const WaitMode &mode : waitModes()) {
        link.setEventWait(mode.wait);
        for (int inputClass = 0; inputClass < 3; ++inputClass) {
            editor::DeviceSettings s;
            s.inputClass = inputClass;
            s.unitsCode = 1;
            s.alarmHigh = 150.5f;
            s.alarmLow = -5.5f;
            s.voltRangeHigh = 10;
            s.currRangeLow = 4;
            s.currRangeHigh = 20;
            s.scaleHigh = 100;
            s.deadband = 1.25f;
            const size_t exchanges = device::WriteSequence(inputClass, true).size();
            const double floorMs = exchanges * link.timing().preWritePause * 1000.0;
            std::vector<double> ratios;
            for (int i = 0; i < runs; ++i) {
                const auto start = std::chrono::steady_clock::now();
                if (device::RunWriteSequence(link, s, true) != device::WriteOutcome::Complete)
                    return 1;
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                ratios.push_back(took.count() / floorMs);
            }
            std::sort(ratios.begin(), ratios.end());
            std::printf("%-14s %-12s %2zu exchanges, floor %.0f ms: %d writes, ratio median %.4f, worst %.4f\n",
                        mode.name, names[inputClass], exchanges, floorMs, runs, ratios[ratios.size() / 2],
                        ratios.back());
        }
    }
    return 0;
}
