// SPDX-License-Identifier: MIT
// quillspan-cli writing one file to 1, 4 and 8 simulated meters at once,
// then a fleet of 1 and 128 applied from a manifest and audited, each
// meter of the fleet behind a ser2net of its own on loopback (raw TCP):
// each time over the time of one meter.  The whole program is timed, from
// its start to its exit, as a technician waits for it.
// For the fleet it also says where the CPU time of a run went: the command
// line, the device servers, and this program (the simulated meters), as
// all of them share this machine's cores.
// With --rfc2217 the rack's 8 meters are named by their rfc2217:// addresses
// instead of their ptys.
// Usage: bench_rack [runs per count] [--rfc2217] [--fleet N]
#include "MeterSimulator.h"
#include "editor/SettingsArray.h"
#include "files/SettingsFileIO.h"
#include "support/DeviceServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

double Milliseconds(const timeval &t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

// CPU time (user and system) of this program, of its collected children
// (the command line runs) and of the given processes, in milliseconds.
struct CpuTimes {
    double self = 0, children = 0, others = 0;
};

CpuTimes CpuNow(const std::vector<qint64> &others)
{
    CpuTimes t;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    t.self = Milliseconds(u.ru_utime) + Milliseconds(u.ru_stime);
    getrusage(RUSAGE_CHILDREN, &u);
    t.children = Milliseconds(u.ru_utime) + Milliseconds(u.ru_stime);
    const double tick = 1e3 / double(sysconf(_SC_CLK_TCK));
    for (const qint64 pid : others) {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // Fields 14 and 15, counted after the command's closing parenthesis.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            t.others += (f[11].toDouble() + f[12].toDouble()) * tick;
    }
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    bool network = false;
    int fleet = 128;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--rfc2217")
            network = true;
        else if (std::string(argv[i]) == "--fleet" && i + 1 < argc)
            fleet = std::max(8, std::atoi(argv[++i]));
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    std::vector<std::unique_ptr<sim::MeterSimulator>> meters;
    for (int i = 0; i < fleet; ++i) {
        meters.push_back(std::make_unique<sim::MeterSimulator>()); // panel-mount: the longest write
        std::string error;
        if (!meters.back()->start(&error)) {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return 1;
        }
    }
    std::vector<std::unique_ptr<testing::DeviceServer>> servers;
    for (const auto &meter : meters) {
        servers.push_back(std::make_unique<testing::DeviceServer>());
        QString why;
        if (!servers.back()->start(QString::fromStdString(meter->devicePath()), &why)) {
            std::fprintf(stderr, "ser2net: %s\n", qPrintable(why));
            return 1;
        }
    }
    std::vector<QString> ports;
    for (int i = 0; i < 8; ++i)
        ports.push_back(network ? servers[i]->rfc2217Address() : QString::fromStdString(meters[i]->devicePath()));
    // A voltage file: 12 settings, the most a write sends.
    QTemporaryDir dir;
    const QString file = dir.filePath("rack.qsf");
    // The runs' history records stay out of the user's history.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    editor::DeviceSettings s;
    s.inputClass = 1;
    s.unitsCode = 35;
    s.alarmHigh = 150.5f;
    s.voltRangeHigh = 10;
    s.scaleHigh = 100;
    s.deadband = 1.25f;
    if (!files::WriteSettingsFile(file.toStdString(), editor::SettingsToArray(s)))
        return 1;

    // The median and best time of `runs` runs, or a negative median when a run failed.
    const QString cli = QCoreApplication::applicationDirPath() + "/quillspan-cli";
    std::vector<qint64> serverPids;
    for (const auto &server : servers)
        serverPids.push_back(server->processId());
    CpuTimes used; // of the last call of timed, per run
    auto timed = [&](const QStringList &args, double *best) {
        std::vector<double> times;
        const CpuTimes before = CpuNow(serverPids);
        for (int r = 0; r < runs; ++r) {
            for (const auto &server : servers)
                server->waitUntilDeviceFree();
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
            QElapsedTimer clock;
            clock.start();
            p.start(cli, args);
            if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                std::fprintf(stderr, "quillspan-cli %s failed (status %d)\n", qPrintable(args.join(' ')), p.exitCode());
                return -1.0;
            }
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        const CpuTimes after = CpuNow(serverPids);
        used = {(after.self - before.self) / runs, (after.children - before.children) / runs,
                (after.others - before.others) / runs};
        std::sort(times.begin(), times.end());
        *best = times.front();
        return times[times.size() / 2];
    };

    double oneMeter = 0, best = 0;
    for (const int count : {1, 4, 8}) {
        QStringList args;
        for (int i = 0; i < count; ++i)
            args << "--port" << ports[i];
        args << "write" << file;
        const double median = timed(args, &best);
        if (median < 0)
            return 1;
        if (count == 1)
            oneMeter = median;
        std::printf("%d meter%s: median %.0f ms, best %.0f ms over %d runs; %.2f x one meter's time\n", count,
                    count == 1 ? " " : "s", median, best, runs, median / oneMeter);
    }

    // A fleet: every meter the same template, each its own alarm high.
    auto manifest = [&](int count) {
        const QString path = dir.filePath(QString("fleet%1.csv").arg(count));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("port,tag,file,alarmHigh\n");
        for (int i = 0; i < count; ++i)
            f.write(
                QString("%1,TT-%2,rack.qsf,%3\n").arg(servers[i]->socketAddress()).arg(100 + i).arg(150 + i).toUtf8());
        return path;
    };
    const QString one = manifest(1), all = manifest(fleet);
    for (const char *action : {"apply", "audit"}) {
        double single = 0;
        for (const QString &path : {one, all}) {
            const double median = timed({"fleet", action, path}, &best);
            if (median < 0)
                return 1;
            if (path == one)
                single = median;
            std::printf("fleet %s, %3d meter%s: median %.0f ms, best %.0f ms over %d runs; %.2f x one meter's time "
                        "(aim: 1.20)\n",
                        action, path == one ? 1 : fleet, path == one ? " " : "s", median, best, runs, median / single);
            std::printf("  CPU a run: command line %.0f ms, device servers %.0f ms, simulated meters %.0f ms\n",
                        used.children, used.others, used.self);
        }
    }
    return 0;
}
