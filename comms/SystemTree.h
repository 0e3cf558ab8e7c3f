// SPDX-License-Identifier: MIT
// Reading the machine's own files (/dev, /sys, /proc, /etc, /run, the udev
// rules) under a root folder: "/" on a live system, a folder laid out like
// one where tests simulate a machine.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace comms {

class SystemTree {
public:
    explicit SystemTree(std::string root = "/");
    // The path of `absolute` (a path of the machine, "/dev/ttyUSB0") in the tree.
    std::string at(const std::string &absolute) const;
    // The machine's path of a path in the tree (its root taken off again).
    std::string machinePath(const std::string &inTree) const;
    // Where `absolute` leads once every link is followed, as a path of the
    // machine; empty when it leads nowhere.
    std::string resolve(const std::string &absolute) const;
    // The file's text, or nothing when it cannot be read.
    std::optional<std::string> read(const std::string &absolute) const;
    // The names in a folder, sorted; empty when there is none.
    std::vector<std::string> list(const std::string &absolute) const;
    bool isLiveSystem() const { return root_.empty(); }

private:
    std::string root_; // without a trailing '/'; empty for "/"
};

} // namespace comms
