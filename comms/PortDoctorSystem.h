// SPDX-License-Identifier: MIT
// The doctor's look at the machine's users, processes, locks, udev rules
// and USB devices, each read from a SystemTree.
#pragma once

#include "SystemTree.h"

#include <optional>
#include <string>
#include <vector>

namespace comms::doctor {

// This process's identity as the kernel sees it (/proc/self/status).
struct Identity {
    unsigned uid = 0, gid = 0; // effective
    std::vector<unsigned> groups;
    std::string user; // from /etc/passwd, else the number
    unsigned passwdGid = ~0u;
};
std::optional<Identity> ReadIdentity(const SystemTree &tree);

// /etc/group: the name of group `gid`, and whether `user` is listed in it.
std::string GroupName(const SystemTree &tree, unsigned gid);
bool ListedInGroup(const SystemTree &tree, unsigned gid, const std::string &user);

struct Holder {
    std::string program;
    std::string pid;
};
// Processes with `device` (a resolved machine path) open, but this one.
std::vector<Holder> ProcessesHolding(const SystemTree &tree, const std::string &device);
// True when a process of that name runs.
bool ProgramRuns(const SystemTree &tree, const std::string &program);
// The pid a process's comm, or "" when it is not running.
std::string ProgramOf(const SystemTree &tree, const std::string &pid);

// The UUCP lock files of a tty name that exist (/run/lock, /var/lock).
std::vector<std::string> LockFiles(const SystemTree &tree, const std::string &ttyName);
// The pid written in a lock file, "" when none can be read.
std::string LockOwner(const SystemTree &tree, const std::string &lockFile);

// The udev rule lines in force (a file in /etc/udev/rules.d hides the one
// of the same name in /lib or /usr/lib), each with its file.
struct RuleLine {
    std::string file;
    std::string text;
};
std::vector<RuleLine> UdevRules(const SystemTree &tree);

// The USB device a tty belongs to: vendor and product ids ("0403",
// "6001"), empty when it is no USB device; and its sysfs folder.
struct UsbIdentity {
    std::string vendor, product;
    std::string ttyDevice; // /sys/class/tty/NAME/device, resolved
};
UsbIdentity UsbOfTty(const SystemTree &tree, const std::string &ttyName);
// Every USB device plugged in, as "vendor:product".
std::vector<std::string> PluggedUsbIds(const SystemTree &tree);

} // namespace comms::doctor
