// SPDX-License-Identifier: MIT
// Other programs: those that run, those that have a port open, and the
// lock files they leave.
#include "PortDoctorSystem.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace comms::doctor {

namespace {

bool isNumber(const std::string &name)
{
    return !name.empty() && name.size() <= 10 && name.find_first_not_of("0123456789") == std::string::npos;
}

std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    text.erase(0, first);
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

// Our own process is not "another program".
bool isUs(const SystemTree &tree, const std::string &pid)
{
    return tree.isLiveSystem() && pid == std::to_string(::getpid());
}

} // namespace

std::string ProgramOf(const SystemTree &tree, const std::string &pid)
{
    return trimmed(tree.read("/proc/" + pid + "/comm").value_or(""));
}

bool ProgramRuns(const SystemTree &tree, const std::string &program)
{
    for (const std::string &pid : tree.list("/proc"))
        if (isNumber(pid) && ProgramOf(tree, pid) == program)
            return true;
    return false;
}

std::vector<Holder> ProcessesHolding(const SystemTree &tree, const std::string &device)
{
    std::vector<Holder> holders;
    for (const std::string &pid : tree.list("/proc")) {
        if (!isNumber(pid) || isUs(tree, pid))
            continue;
        const std::string fds = "/proc/" + pid + "/fd";
        for (const std::string &fd : tree.list(fds)) {
            std::string target(4096, '\0');
            const ssize_t n = ::readlink(tree.at(fds + "/" + fd).c_str(), target.data(), target.size());
            if (n > 0 && std::string(target.data(), static_cast<size_t>(n)) == device) {
                holders.push_back({ProgramOf(tree, pid), pid});
                break;
            }
        }
    }
    return holders;
}

std::vector<std::string> LockFiles(const SystemTree &tree, const std::string &ttyName)
{
    std::vector<std::string> found, seen;
    for (const char *folder : {"/run/lock", "/var/lock"}) {
        const std::string file = std::string(folder) + "/LCK.." + ttyName;
        const std::string real = tree.resolve(file);
        if (real.empty() || std::find(seen.begin(), seen.end(), real) != seen.end())
            continue; // /var/lock is mostly a link to /run/lock
        seen.push_back(real);
        found.push_back(file);
    }
    return found;
}

std::string LockOwner(const SystemTree &tree, const std::string &lockFile)
{
    const std::string text = tree.read(lockFile).value_or("");
    // The UUCP form: the pid in ASCII, ten wide; older programs wrote it
    // as a binary int of four bytes.
    if (const std::string ascii = trimmed(text); isNumber(ascii))
        return std::to_string(std::stoul(ascii));
    if (text.size() == 4) {
        int pid = 0;
        std::memcpy(&pid, text.data(), 4);
        if (pid > 0)
            return std::to_string(pid);
    }
    return {};
}

} // namespace comms::doctor
