// SPDX-License-Identifier: MIT
#include "CliProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs quillspan-cli from the test program's own folder in two ways and starts simulated meters.
// runCli reads stdout through a QProcess while the child runs, so each line gets its arrival time,
// and json() later parses those lines. runCliOnStdout spawns the child directly, because its
// stdout must be a descriptor the caller chose or none at all, and collects stderr in a temporary
// file. Both kill a child that outlasts its timeout.
extern char **environ;

namespace testing {

QList<QJsonObject> CliResult::json() const
{
    QList<QJsonObject> objects;
    for (const auto &line : lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.second.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            // qFail records the failure but does not leave the function, hence the return; objects
            // parsed before the bad line are dropped too.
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
        // Only whole lines are taken: with "a\nb" pending, "a" gets its time and "b" waits for the
        // next read.
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            r.lines.append({clock.elapsed(), QString::fromUtf8(pending.left(end))});
    };
    while (p.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        // The short wait lets the loop check the timeout even when the child prints nothing.
        p.waitForReadyRead(20);
        take();
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    // Output may have come between the last read and the end of the child.
    take();
    if (pid)
        *pid = 0;
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.status = r.crashed ? -1 : p.exitCode();
    for (const auto &line : r.lines)
        r.out += line.second + "\n";
    // A last line without a newline is in out but not in lines, so json() does not see it.
    r.out += QString::fromUtf8(pending);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

CliResult runCliOnStdout(const QStringList &args, int stdoutFd, int timeoutMs)
{
    CliResult r;
    std::FILE *err = std::tmpfile();
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + "/quillspan-cli");
    QList<QByteArray> words{program};
    for (const QString &a : args)
        words << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    // posix_spawn finds the end of the arguments by this null. The pointers reach into words,
    // which must stay unchanged until the spawn.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fclose(err);
        return r;
    }
    int wstatus = 0;
    QElapsedTimer clock;
    clock.start();
    // WNOHANG returns 0 while the child runs, which leaves room to check the clock. After a kill
    // the blocking waitpid fills wstatus, so a timeout shows as crashed with status -1.
    while (::waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (clock.elapsed() > timeoutMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    r.crashed = WIFSIGNALED(wstatus);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    QFile text;
    // The child wrote through a duplicate of this descriptor and so moved the shared file position
    // to the end of its text.
    std::rewind(err);
    if (text.open(err, QIODevice::ReadOnly))
        r.err = QString::fromUtf8(text.readAll());
    text.close();
    // QFile does not close a FILE it was handed; closing it here also deletes the temporary file.
    std::fclose(err);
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
