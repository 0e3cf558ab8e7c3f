// quillspan-cli writing one file to 1, 4 and 8 simulated meters at once:
// each time over the time of one meter.  The whole program is timed, from
// its start to its exit, as a technician waits for it.
// Usage: bench_rack [runs per count]
#include "MeterSimulator.h"
#include "editor/SettingsArray.h"
#include "files/SettingsFileIO.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    std::vector<std::unique_ptr<sim::MeterSimulator>> meters;
    for (int i = 0; i < 8; ++i) {
        meters.push_back(std::make_unique<sim::MeterSimulator>()); // panel-mount: the longest write
        std::string error;
        if (!meters.back()->start(&error)) {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return 1;
        }
    }
    // A voltage file: 12 settings, the most a write sends.
    QTemporaryDir dir;
    const QString file = dir.filePath("rack.qsf");
    editor::DeviceSettings s;
    s.inputClass = 1;
    s.unitsCode = 35;
    s.alarmHigh = 150.5f;
    s.voltRangeHigh = 10;
    s.scaleHigh = 100;
    s.deadband = 1.25f;
    if (!files::WriteSettingsFile(file.toStdString(), editor::SettingsToArray(s)))
        return 1;

    const QString cli = QCoreApplication::applicationDirPath() + "/quillspan-cli";
    double oneMeter = 0;
    for (const int count : {1, 4, 8}) {
        QStringList args;
        for (int i = 0; i < count; ++i)
            args << "--port" << QString::fromStdString(meters[i]->devicePath());
        args << "write" << file;
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
            QElapsedTimer clock;
            clock.start();
            p.start(cli, args);
            if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                std::fprintf(stderr, "quillspan-cli failed with %d meters (status %d)\n", count, p.exitCode());
                return 1;
            }
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        if (count == 1)
            oneMeter = median;
        std::printf("%d meter%s: median %.0f ms, best %.0f ms over %d runs; %.2f x one meter's time\n", count,
                    count == 1 ? " " : "s", median, times.front(), runs, median / oneMeter);
    }
    return 0;
}
