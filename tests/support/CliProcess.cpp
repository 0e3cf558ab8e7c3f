#include "CliProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace testing {

QList<QJsonObject> CliResult::json() const
{
    QList<QJsonObject> objects;
    for (const auto &line : lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.second.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            QTest::qFail(qPrintable("not a JSON object: " + line.second), __FILE__, __LINE__);
            return {};
        }
        objects.append(doc.object());
    }
    return objects;
}

CliResult runCli(const QStringList &args, int timeoutMs, std::atomic<qint64> *pid)
{
    CliResult r;
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationDirPath() + "/quillspan-cli", args);
    if (pid && p.waitForStarted())
        *pid = p.processId();
    QByteArray pending;
    auto take = [&] {
        pending += p.readAllStandardOutput();
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            r.lines.append({clock.elapsed(), QString::fromUtf8(pending.left(end))});
    };
    while (p.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        p.waitForReadyRead(20);
        take();
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    take();
    if (pid)
        *pid = 0;
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.status = r.crashed ? -1 : p.exitCode();
    for (const auto &line : r.lines)
        r.out += line.second + "\n";
    r.out += QString::fromUtf8(pending);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

std::unique_ptr<sim::MeterSimulator> startSimMeter(int versionTimes100, sim::Options options)
{
    options.versionTimes100 = versionTimes100;
    auto m = std::make_unique<sim::MeterSimulator>(options);
    return m->start() ? std::move(m) : nullptr;
}

QString deviceOf(const std::unique_ptr<sim::MeterSimulator> &m)
{
    return QString::fromStdString(m->devicePath());
}

} // namespace testing
