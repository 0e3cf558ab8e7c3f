// SPDX-License-Identifier: MIT
// What the system says of a serial device's name: whether it is there,
// what it is, whether we may use it, and the name it stands for.  The
// ports' code asks here, so another system is another file beside
// DeviceNodePosix.cpp.
#pragma once

#include <optional>
#include <string>

namespace comms {

enum class NodeKind {
    Missing,   // no such name
    Character, // a character device: a port, or something like /dev/null
    SomethingElse,
};

NodeKind KindOfNode(const std::string &path);
bool NodeExists(const std::string &path);
// Whether this user may read and write it (by the effective ids).
bool MayReadAndWrite(const std::string &path);
// Whether it is a terminal; true when it cannot be told (it does not open).
bool IsTerminalOrUnknown(const std::string &path);
// The name it stands for once every link is followed, or nothing.
std::optional<std::string> RealNodePath(const std::string &path);

} // namespace comms
