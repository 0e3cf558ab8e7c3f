// SPDX-License-Identifier: MIT
// A fleet audit of 100,000 rows with its CSV and PDF, as quillspan-cli
// makes it: a manifest of a few simulated meters that drifted (a row per
// field) and the rest on ports with no meter behind them (a row each, "not
// read").  Prints the wall time and the peak resident memory of the
// command line, the rows of the CSV and the pages of the PDF.
// Usage: bench_audit [rows]
#include "MeterSimulator.h"
#include "editor/SettingsArray.h"
#include "files/SettingsFileIO.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDriftedMeters = 4;
constexpr long kAimMegabytes = 256;

// The PDF's pages as pdfinfo counts them; -1 without pdfinfo.
int pagesOf(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    if (!info.waitForFinished(60000))
        return -1;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(kDriftedMeters, std::atoi(argv[1])) : 100000;

    std::vector<std::unique_ptr<sim::MeterSimulator>> meters;
    for (int i = 0; i < kDriftedMeters; ++i) {
        meters.push_back(std::make_unique<sim::MeterSimulator>());
        std::string error;
        if (!meters.back()->start(&error)) {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return 1;
        }
    }
    QTemporaryDir dir;
    // A voltage template, far from the simulated meters' factory settings.
    editor::DeviceSettings s;
    s.inputClass = 1;
    s.unitsCode = 35;
    s.alarmHigh = 150.5f;
    s.voltRangeHigh = 10;
    s.scaleHigh = 100;
    s.deadband = 1.25f;
    if (!files::WriteSettingsFile(dir.filePath("plant.qsf").toStdString(), editor::SettingsToArray(s)))
        return 1;
    const QString manifest = dir.filePath("plant.csv");
    {
        QFile f(manifest);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("port,tag,file\n");
        for (int i = 0; i < kDriftedMeters; ++i)
            f.write(
                QString("%1,TT-%2,plant.qsf\n").arg(QString::fromStdString(meters[i]->devicePath())).arg(i).toUtf8());
        for (int i = kDriftedMeters; i < rows; ++i)
            f.write(QString("/dev/quillspan-absent-%1,TT-%1,plant.qsf\n").arg(i).toUtf8());
    }

    const QString csv = dir.filePath("audit.csv"), pdf = dir.filePath("audit.pdf");
    const QByteArray cli = (QCoreApplication::applicationDirPath() + "/quillspan-cli").toLocal8Bit();
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_DATA_HOME", dir.path().toLocal8Bit().constData(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2); // each meter's progress
        const QByteArray m = manifest.toLocal8Bit(), c = csv.toLocal8Bit(), p = pdf.toLocal8Bit();
        ::execl(cli.constData(), "quillspan-cli", "fleet", "audit", "--jobs", "8", "--csv", c.constData(), "--pdf",
                p.constData(), m.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return 1;
    const double seconds = clock.nsecsElapsed() / 1e9;

    QFile written(csv);
    long csvRows = -1;
    if (written.open(QIODevice::ReadOnly)) {
        csvRows = 0;
        while (!written.atEnd())
            csvRows += written.readLine().endsWith("\r\n");
        --csvRows; // the header
    }
    std::printf("fleet audit --csv --pdf, %d meters: exit status %d, %.1f s, peak RSS %ld MB (aim: %ld MB)\n", rows,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds, usage.ru_maxrss / 1024, kAimMegabytes);
    std::printf("CSV: %ld rows; PDF: %lld bytes, %d pages\n", csvRows, QFile(pdf).size(), pagesOf(pdf));
    return 0;
}
