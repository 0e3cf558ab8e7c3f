// SPDX-License-Identifier: MIT
// A simulated QX-2700 meter on a pseudo-terminal.
//
// The simulator opens a pty pair and answers on the master side the way a
// meter answers on its RS-232 line: it reads commands ending in a carriage
// return and writes each reply as "%", a body, carriage return.  The program
// under test opens the slave device (devicePath(), or the symlink made at
// Options::linkPath) like any serial port.
//
// It is one possible meter.  Beyond the frame it fixes only what a program
// may rely on: the tags in the status and calibration replies, the values
// after them, and the acknowledgement texts of the set commands.  Separators
// and the rest of the wording are its own.
//
// Every command received takes effect on the meter's settings; faults and
// raw replies change only what goes back on the wire.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

// What the meter does wrong in reply to a command.
enum class Fault {
    None,
    NoReply,          // read the command, answer nothing
    NoiseBeforeStart, // two noise bytes (not '%') before the '%'
    MissingTag,       // a frame whose body lacks the expected tag/acknowledgement
    EmptyBody,        // "%\r"
    NoCarriageReturn, // '%' then 400 body bytes and no carriage return
    HangUp,           // '%' and a few body bytes, then the device vanishes
};

// Readings the calibration commands return.  Raw converter counts for the
// input points; the cold-junction values in tenths of a degree.
struct CalibrationReadings {
    int tcLow = 1180;
    int tcMid = 16420;
    int tcHigh = 31650;
    int currLow = 6550;
    int currHigh = 32760;
    int voltLow = 410;
    int voltHigh = 30990;
    int coldJunction = 235; // "TCJ:", the meter's own cold-junction reading
    int coldDrift = -12;    // "TCD:", its correction
    int coldTemp = 250;     // "TCC:", the reference temperature; "TCC<t>" sets it

    bool operator==(const CalibrationReadings &) const = default;
};

// The meter's settings in its own units, as "CK" reports them.  The default
// values are the factory settings that "DEF" restores (DEF leaves the
// calibration readings alone).
struct MeterState {
    int inputClass = 0;     // 0 thermocouple, 1 DC voltage, 2 DC current
    int decimalIndex = 0;   // 0 "x", 1 "x.x", 2 "x.xx", 3 "x.xxx"
    int highAlarmOn = 0;    // 0 or 1
    int lowAlarmOn = 0;     // 0 or 1
    int alarmHigh = 100000; // set points in thousandths (100.000)
    int alarmLow = 0;
    int talkInterval = 2; // half seconds
    int deadband = 100;   // hundredths (1.00)
    int voltScaleLow = 0; // voltage scaling, thousandths
    int voltScaleHigh = 100000;
    int currScaleLow = 0; // current scaling, thousandths
    int currScaleHigh = 100000;
    int voltRangeLow = 0; // hundredths of a volt (0 to 10 V)
    int voltRangeHigh = 1000;
    int currRangeLow = 400; // hundredths of a mA (4 to 20 mA)
    int currRangeHigh = 2000;
    int tcOffset = 0;  // whole degrees
    int tcType = 0;    // 0 K, 1 J, 2 T, 3 R
    int unitsCode = 1; // 0..255
    CalibrationReadings cal;

    bool operator==(const MeterState &) const = default;
};

struct Options {
    // "VR" answers with this after "Ver:".  500 to 699 is a panel-mount
    // unit (650 = 6.50); anything else a standard unit (e.g. 420), which
    // answers "ERR" to the panel-mount commands (AOD, TOF, IP0K/J/T/R, TCM,
    // TCJ, TCC).
    int versionTimes100 = 650;
    // If not empty, a symlink to the pty device is made here (replacing
    // whatever is there) and removed again when the simulator stops.
    std::string linkPath;
    // Called on the serving thread with every command received (without its
    // carriage return), after its reply has been written.
    std::function<void(const std::string &)> onCommand;
    // If 0 or more, the meter also answers on a TCP port of 127.0.0.1 (0:
    // any free one), as a meter behind a raw-TCP device server does, for a
    // machine or a suite without pseudo-terminals.  One client at a time:
    // a new connection takes the line from the one before.
    int listenPort = -1;
};

class MeterSimulator {
public:
    explicit MeterSimulator(Options = {});
    ~MeterSimulator(); // stops and cleans up (removes the symlink)

    MeterSimulator(const MeterSimulator &) = delete;
    MeterSimulator &operator=(const MeterSimulator &) = delete;

    // Opens a new pty and starts serving on a thread.  False (with a reason
    // in *error) if the pty or the symlink cannot be made or it already runs.
    bool start(std::string *error = nullptr);
    // Stops serving and closes the pty; returns within a few milliseconds.
    void stop();
    // True from start() until stop() or a hang-up.
    bool isRunning() const;

    // e.g. /dev/pts/7; empty before start(); after a hang-up or stop() the
    // path of the device that was (it no longer exists).
    std::string devicePath() const;
    // socket://127.0.0.1:PORT when Options::listenPort was set; else empty.
    std::string socketAddress() const;

    void setVersion(int versionTimes100);
    // Applies to the next `count` commands (-1: until cleared with None).
    void setFault(Fault f, int count = -1);
    // The exact bytes to send (nothing added) in reply to the next command
    // only; overrides any fault.
    void setNextReply(std::string rawBytes);

    std::vector<std::string> received() const; // every command, without CR
    void clearReceived();
    bool waitForCommands(std::size_t n, int timeoutMs) const;

    MeterState state() const;
    void setState(const MeterState &);

    // The baud rate the line is set to now (by whoever opened it last), or
    // 0 when the simulator does not run.
    int lineBaud() const;

    // The reply body the meter gives to one command (no frame, no faults),
    // applying the command to the settings.  Exposed for tests; the serving
    // thread uses the same logic.
    static std::string answer(MeterState &state, int versionTimes100, const std::string &command);

    // Largest body a reply frame may carry.
    static constexpr std::size_t maxBodyLength = 299;

private:
    void serve();
    // Takes the bytes read from `fd` (the pty's master or the TCP client)
    // into that source's line; false once the source is gone.
    bool takeBytes(int &fd, std::string &line);
    void handleCommand(const std::string &command, int &replyFd);
    bool writeTo(int fd, const std::string &bytes);
    void closeDevice();

    Options options_;

    mutable std::mutex mutex_;
    mutable std::condition_variable commandArrived_;
    MeterState state_;
    int version_;
    Fault fault_ = Fault::None;
    int faultCount_ = -1;
    bool haveNextReply_ = false;
    std::string nextReply_;
    std::vector<std::string> received_;
    std::string devicePath_;
    bool running_ = false;

    // Touched only by start()/stop() and, while it runs, the serving thread.
    int masterFd_ = -1;
    int slaveFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int listenFd_ = -1;
    int clientFd_ = -1;
    int boundPort_ = 0;
    bool linkMade_ = false;
    std::thread thread_;
};

} // namespace sim
