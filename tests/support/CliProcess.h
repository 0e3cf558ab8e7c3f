// SPDX-License-Identifier: MIT
// quillspan-cli run as a technician runs it, beside the test program, and
// simulated meters for it to talk to.
#pragma once

#include "MeterSimulator.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>

namespace testing {

struct CliResult {
    int status = -1;      // the exit status, -1 when it did not end normally
    bool crashed = false; // ended by a signal
    QString out;
    QString err;
    // Each stdout line as it came, with the milliseconds since the start.
    QList<QPair<qint64, QString>> lines;
    // The stdout lines as JSON objects; a line that is not one fails the test.
    QList<QJsonObject> json() const;
};

// Runs it to its end (killed after `timeoutMs`).  `pid`, when given, holds
// its process id while it runs, for a meter's thread to signal it.
CliResult runCli(const QStringList &args, int timeoutMs = 30000, std::atomic<qint64> *pid = nullptr);

// Runs it with its stdout on `stdoutFd` (-1: stdout closed), to see what
// becomes of results that cannot be written; only `status`, `crashed` and
// `err` are filled in.
CliResult runCliOnStdout(const QStringList &args, int stdoutFd, int timeoutMs = 30000);

// A started simulated meter with its own options, or null.
std::unique_ptr<sim::MeterSimulator> startSimMeter(int versionTimes100 = 650, sim::Options options = {});
QString deviceOf(const std::unique_ptr<sim::MeterSimulator> &m);

} // namespace testing
