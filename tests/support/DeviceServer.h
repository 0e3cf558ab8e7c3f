// SPDX-License-Identifier: MIT
// ser2net on loopback in front of a simulated meter's pty, as a technician
// puts a device server in front of a meter: one accepter speaking RFC 2217
// and one passing the data as it is, each on a TCP port found free at run
// time.  Nothing listens beyond 127.0.0.1.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing {

class DeviceServer {
public:
    struct Options {
        bool kickOldUser = false; // a new client takes the port from the one connected
        bool chardelay = false;   // ser2net's wait for more serial bytes before it sends
    };

    ~DeviceServer();
    // The ser2net program, or empty when it is not installed.
    static QString program();
    // Starts it before `device`; false with the reason in *why.
    bool start(const QString &device, const Options &options, QString *why);
    bool start(const QString &device, QString *why) { return start(device, Options{}, why); }
    // Kills it (the connections end as if the server went away).
    void stop();
    // Kills it at once from any thread; stop() then collects it.
    void killFromAnyThread();
    // Waits (up to 3 s) until ser2net has closed the device again: it lets
    // the device go a little after its client leaves, and turns a client of
    // another accepter away until then.
    bool waitUntilDeviceFree();

    // ser2net's process, for a benchmark's account of its CPU time; 0 when not running.
    qint64 processId() const { return process_ ? process_->processId() : 0; }

    QString rfc2217Address() const { return "rfc2217://127.0.0.1:" + QString::number(rfc2217Port_); }
    QString socketAddress() const { return "socket://127.0.0.1:" + QString::number(rawPort_); }
    // A plain Telnet accepter without the com port option.
    QString telnetOnlyAddress() const { return "rfc2217://127.0.0.1:" + QString::number(telnetPort_); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    QString device_;
    int rfc2217Port_ = 0, rawPort_ = 0, telnetPort_ = 0;
};

// A loopback TCP port nobody listens on (at the moment of asking).
int FreeLoopbackPort();
// True when something listens on 127.0.0.1:`port`.
bool ListeningOn(int port);

} // namespace testing
