// SPDX-License-Identifier: MIT
#include "DeviceServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <csignal>

namespace testing {

// Runs ser2net as a child process that offers one serial device on three loopback ports: telnet
// with RFC 2217, raw TCP and plain telnet. start() ends an earlier child, picks the ports, writes
// the configuration, and succeeds only once all three ports are listening. waitUntilDeviceFree()
// then watches the child's open descriptors, and stop(), which the destructor also calls, kills
// the child and frees its process object.
DeviceServer::~DeviceServer()
{
    stop();
}

QString DeviceServer::program()
{
    QString found = QStandardPaths::findExecutable("ser2net");
    // The sbin folders are often not on an ordinary user's PATH, which the first search goes by.
    if (found.isEmpty())
        found = QStandardPaths::findExecutable("ser2net", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    return found;
}

int FreeLoopbackPort()
{
    QTcpServer probe;
    // Port 0 lets the kernel choose a free port. The probe stops listening as it goes out of
    // scope, so that ser2net can bind the number.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool ListeningOn(int port)
{
    // The kernel's table of TCP sockets: local address 127.0.0.1 in hex,
    // state 0A is LISTEN.  Asking by connecting would take the port's one
    // client place for a moment.
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // The port is four upper-case hex digits: 8080 gives "0100007F:1F90", and 80 is padded to
    // "0050".
    const QByteArray wanted = QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Field 1 is the local address and field 3 the state; the size check skips the empty piece
        // after the last newline.
        if (fields.size() > 3 && fields[1] == wanted && fields[3] == "0A")
            return true;
    }
    return false;
}

bool DeviceServer::start(const QString &device, const Options &options, QString *why)
{
    stop();
    device_ = device;
    const QString ser2net = program();
    if (ser2net.isEmpty()) {
        *why = "ser2net is not installed";
        return false;
    }
    rfc2217Port_ = FreeLoopbackPort();
    rawPort_ = FreeLoopbackPort();
    // The earlier probe is closed by now, so the kernel may hand out the same number again; draw
    // until the ports differ.
    while (rawPort_ == rfc2217Port_)
        rawPort_ = FreeLoopbackPort();
    telnetPort_ = FreeLoopbackPort();
    while (telnetPort_ == rfc2217Port_ || telnetPort_ == rawPort_)
        telnetPort_ = FreeLoopbackPort();
    const QString shared =
        QString("  connector: serialdev,%1,9600n81,local\n"
                "  options:\n"
                "    kickolduser: %2\n"
                "    chardelay: %3\n"
                "    mdns: false\n")
            .arg(device, options.kickOldUser ? "true" : "false", options.chardelay ? "true" : "false");
    // One argument fills all three %4 places. It goes in last, so a percent sign in the device
    // path is not taken for a placeholder.
    const QString config = QString("connection: &meter\n  accepter: telnet(rfc2217),tcp,127.0.0.1,%1\n%4"
                                   "connection: &raw\n  accepter: tcp,127.0.0.1,%2\n%4"
                                   "connection: &telnet\n  accepter: telnet,tcp,127.0.0.1,%3\n%4")
                               .arg(rfc2217Port_)
                               .arg(rawPort_)
                               .arg(telnetPort_)
                               .arg(shared);
    QFile file(dir_.filePath("ser2net.yaml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        *why = "cannot write the ser2net configuration";
        return false;
    }
    // Closing writes out the buffered text before ser2net reads the file.
    file.close();
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // In the foreground, no UUCP lock files, our configuration alone.
    process_->start(ser2net, {"-n", "-u", "-c", file.fileName(), "-P", dir_.filePath("ser2net.pid")});
    if (!process_->waitForStarted(5000)) {
        *why = "ser2net did not start";
        return false;
    }
    const QDeadlineTimer deadline(5000);
    // A started process has not yet opened its ports, so poll until all three listen, the child
    // ends or five seconds pass.
    while (!(ListeningOn(rfc2217Port_) && ListeningOn(rawPort_) && ListeningOn(telnetPort_))) {
        if (deadline.hasExpired() || process_->state() != QProcess::Running) {
            process_->waitForFinished(100);
            *why = "ser2net did not listen: " + QString::fromLocal8Bit(process_->readAll());
            // Only after its output is read into why, since stop() destroys the process object.
            stop();
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

bool DeviceServer::waitUntilDeviceFree()
{
    if (!process_ || process_->state() != QProcess::Running)
        return true;
    const QDir fds(QString("/proc/%1/fd").arg(process_->processId()));
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        bool held = false;
        // Each entry is a link to what the child holds open. The targets are compared as text, so
        // device_ must be the path the kernel shows, not another link to it.
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            held = held || fd.symLinkTarget() == device_;
        if (!held)
            return true;
        QThread::msleep(5);
    }
    return false;
}

void DeviceServer::killFromAnyThread()
{
    // Signals by process id and leaves the QProcess object in place, for stop() to wait on and
    // free.
    if (process_ && process_->processId() > 0)
        ::kill(static_cast<pid_t>(process_->processId()), SIGKILL);
}

void DeviceServer::stop()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        // Waiting collects the ended child before its QProcess is destroyed.
        process_->waitForFinished(5000);
    }
    process_.reset();
}

} // namespace testing
