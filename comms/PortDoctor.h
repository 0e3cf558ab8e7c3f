// SPDX-License-Identifier: MIT
// What stands between the user and a serial adapter on Linux, found in the
// machine's files: the device's group, programs that claim or hold the
// adapter, the FTDI latency timer, names that change with plug order.
// Pure findings; the command line words them and their fixes.
#pragma once

#include "SystemTree.h"

#include <string>
#include <vector>

namespace comms {

enum class DoctorFinding {
    NoSuchDevice,   // the port's name leads to no device
    NotSerial,      // it leads to a file or a device that is no serial port
    NotInGroup,     // the device's group may use it; the user is not in it
    GroupNotActive, // the user was added to that group, but this login does not have it yet
    NoAccess,       // neither the user nor any group may read and write it
    HeldBy,         // another program has it open, or holds its lock
    StaleLock,      // a lock file of a program that has ended
    Brltty,         // brltty claims CH340/CP210x adapters, and one is plugged in
    ModemManager,   // ModemManager probes the port (ttyACM) with AT commands
    LatencyTimer,   // an FTDI adapter holds bytes back for more than 1 ms
    UnstableName,   // the name depends on plug order; a by-id name does not
    NoPortFound,    // no USB serial adapter at all
};

struct DoctorNote {
    DoctorFinding finding;
    std::string device; // the port it is about; empty for the whole machine
    // What the words need, by finding: NotInGroup, GroupNotActive: group,
    // user; NoAccess: owner; HeldBy: program, pid; StaleLock: lock file;
    // Brltty: USB ID, the rules file that claims it (empty: brltty runs); ModemManager: USB vendor and
    // product ids (empty when unknown); LatencyTimer: milliseconds, the
    // sysfs file; UnstableName: the by-id name.
    std::vector<std::string> details;
    // False for advice that does not keep the port from working.
    bool blocks = true;
};

// The USB serial ports the machine has (/dev/ttyUSB*, /dev/ttyACM*).
std::vector<std::string> FindSerialPorts(const SystemTree &tree);

// What stands in the way of `device` (a path of the machine).
std::vector<DoctorNote> ExaminePort(const std::string &device, const SystemTree &tree);

// What stands in the way of every adapter (brltty).
std::vector<DoctorNote> ExamineMachine(const SystemTree &tree);

} // namespace comms
