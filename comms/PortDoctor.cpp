// SPDX-License-Identifier: MIT
#include "PortDoctor.h"

#include "PortDoctorSystem.h"
#include "StableNames.h"

#include <algorithm>
#include <cctype>

#include <sys/stat.h>

namespace comms {

using namespace doctor;

namespace {

// The USB ids brltty's rules take for braille displays, which the common
// CH340 and CP210x serial adapters share.
constexpr const char *kBrlttyClaims[][2] = {{"1a86", "7523"}, {"10c4", "ea60"}};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

std::string baseName(const std::string &path)
{
    return path.substr(path.rfind('/') + 1);
}

// "ttyUSB10" after "ttyUSB9": by kind, then by number.
bool portOrder(const std::string &a, const std::string &b)
{
    // Turns ttyUSB10 into the pair (ttyUSB, 10), so that it sorts after 9 as a number. stoul
    // throws on a name without digits, so names must have passed isUsbPortName.
    const auto split = [](const std::string &name) {
        const size_t digits = name.find_first_of("0123456789");
        return std::make_pair(name.substr(0, digits), std::stoul(name.substr(digits)));
    };
    return split(a) < split(b);
}

// Accepts a prefix followed by one to five digits and nothing else: ttyUSB12 passes, ttyUSB and
// ttyUSB1a do not.
bool isUsbPortName(const std::string &name)
{
    for (const std::string prefix : {"ttyUSB", "ttyACM"})
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos && name.size() < prefix.size() + 6)
            return true;
    return false;
}

DoctorNote note(DoctorFinding finding, const std::string &device, std::vector<std::string> details = {},
                bool blocks = true)
{
    return {finding, device, std::move(details), blocks};
}

// Whether this process may read and write the device, and if not, why.
void checkAccess(const std::string &device, const struct stat &info, const SystemTree &tree,
                 std::vector<DoctorNote> *notes)
{
    // Without an identity nothing can be judged, and root is not held back by the permission bits,
    // so neither gets a note.
    const auto me = ReadIdentity(tree);
    if (!me || me->uid == 0)
        return;
    const auto mode = info.st_mode;
    if (info.st_uid == me->uid && (mode & S_IRUSR) && (mode & S_IWUSR))
        return;
    if ((mode & S_IROTH) && (mode & S_IWOTH))
        return;
    // If the group lacks read or write as well, joining it would not help, so the note names the
    // owner's id instead of a group.
    if (!(mode & S_IRGRP) || !(mode & S_IWGRP)) {
        notes->push_back(note(DoctorFinding::NoAccess, device, {std::to_string(info.st_uid)}));
        return;
    }
    const unsigned gid = info.st_gid;
    if (me->gid == gid || std::find(me->groups.begin(), me->groups.end(), gid) != me->groups.end())
        return;
    const std::string group = GroupName(tree, gid);
    // The running process lacks the group here. If the user's entry or the group's list already
    // grants it, only a new login is missing; otherwise the user has yet to be added.
    const bool added = me->passwdGid == gid || ListedInGroup(tree, gid, me->user);
    notes->push_back(
        note(added ? DoctorFinding::GroupNotActive : DoctorFinding::NotInGroup, device, {group, me->user}));
}

// Looks at processes with the device open first and at lock files second. The pids already noted
// are kept in reported, so a program that both has the port open and keeps a lock yields one note.
void checkHolders(const std::string &device, const std::string &real, const SystemTree &tree,
                  std::vector<DoctorNote> *notes)
{
    std::vector<std::string> reported;
    for (const Holder &h : ProcessesHolding(tree, real)) {
        notes->push_back(note(DoctorFinding::HeldBy, device, {h.program, h.pid}));
        reported.push_back(h.pid);
    }
    for (const std::string &lock : LockFiles(tree, baseName(real))) {
        const std::string pid = LockOwner(tree, lock);
        if (!pid.empty() && std::find(reported.begin(), reported.end(), pid) != reported.end())
            continue;
        // A lock counts as held while /proc still has its pid. That pid joins reported too, so a
        // second lock of the same program adds nothing.
        if (!pid.empty() && tree.resolve("/proc/" + pid) != "") {
            notes->push_back(note(DoctorFinding::HeldBy, device, {ProgramOf(tree, pid), pid}));
            reported.push_back(pid);
        } else {
            notes->push_back(note(DoctorFinding::StaleLock, device, {lock}));
        }
    }
}

// True once a single rule line mentions the ignore flag together with ttyacm or the vendor id.
// This is a text search, not an evaluation of the rule. An empty vendor is left out because an
// empty string is found in every line.
bool modemManagerIgnores(const UsbIdentity &usb, const std::vector<RuleLine> &rules)
{
    for (const RuleLine &rule : rules) {
        const std::string line = lower(rule.text);
        if (contains(line, "id_mm_device_ignore") &&
            (contains(line, "ttyacm") || (!usb.vendor.empty() && contains(line, lower(usb.vendor)))))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> FindSerialPorts(const SystemTree &tree)
{
    std::vector<std::string> names;
    for (const std::string &name : tree.list("/dev"))
        if (isUsbPortName(name))
            names.push_back(name);
    std::sort(names.begin(), names.end(), portOrder);
    std::vector<std::string> ports;
    for (const std::string &name : names)
        ports.push_back("/dev/" + name);
    return ports;
}

std::vector<DoctorNote> ExaminePort(const std::string &device, const SystemTree &tree)
{
    std::vector<DoctorNote> notes;
    struct stat info {};
    // Links are followed first because the later lookups need the real name, such as ttyUSB0,
    // while the notes keep the name that was given.
    const std::string real = tree.resolve(device);
    if (real.empty() || ::stat(tree.at(real).c_str(), &info) != 0)
        return {note(DoctorFinding::NoSuchDevice, device)};
    if (!S_ISCHR(info.st_mode))
        return {note(DoctorFinding::NotSerial, device)};
    checkAccess(device, info, tree, &notes);
    checkHolders(device, real, tree, &notes);

    const std::string name = baseName(real);
    const UsbIdentity usb = UsbOfTty(tree, name);
    // The order of the tests matters for cost: the udev rules are read only for a ttyACM port
    // while ModemManager runs.
    if (name.rfind("ttyACM", 0) == 0 && ProgramRuns(tree, "ModemManager") && !modemManagerIgnores(usb, UdevRules(tree)))
        notes.push_back(note(DoctorFinding::ModemManager, device, {usb.vendor, usb.product}));
    if (!usb.ttyDevice.empty()) {
        const std::string latency = tree.read(usb.ttyDevice + "/latency_timer").value_or("");
        // An absent or empty file gives 0 and so no note, while a reading of 16 gives one.
        const int ms = std::atoi(latency.c_str());
        if (ms > 1)
            notes.push_back(note(DoctorFinding::LatencyTimer, device,
                                 {std::to_string(ms), "/sys/bus/usb-serial/devices/" + name + "/latency_timer"},
                                 false));
    }
    if (!IsStableName(device))
        if (const std::string stable = StableDeviceName(device, tree); !stable.empty())
            notes.push_back(note(DoctorFinding::UnstableName, device, {stable}, false));
    return notes;
}

std::vector<DoctorNote> ExamineMachine(const SystemTree &tree)
{
    const std::vector<std::string> plugged = PluggedUsbIds(tree);
    const bool runs = ProgramRuns(tree, "brltty");
    std::vector<RuleLine> rules;
    for (const auto &[vendor, product] : kBrlttyClaims) {
        const std::string id = std::string(vendor) + ":" + product;
        if (std::find(plugged.begin(), plugged.end(), id) == plugged.end())
            continue;
        // The rules are not read until one of the listed adapters is found plugged in.
        if (rules.empty())
            rules = UdevRules(tree);
        for (const RuleLine &rule : rules) {
            const std::string line = lower(rule.text);
            if ((contains(lower(rule.file), "brltty") || contains(line, "brltty")) && contains(line, vendor) &&
                contains(line, product))
                return {note(DoctorFinding::Brltty, {}, {id, rule.file})};
        }
        // No rule matched this adapter, but a running brltty is reported all the same, with an
        // empty file name. The first finding ends the search, so there is at most one note.
        if (runs)
            return {note(DoctorFinding::Brltty, {}, {id, ""})};
    }
    return {};
}

} // namespace comms
