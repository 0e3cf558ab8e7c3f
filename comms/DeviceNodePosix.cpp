// SPDX-License-Identifier: MIT
#include "DeviceNode.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace comms {

// Each question is put to the system afresh, and a failed call becomes a plain answer (Missing,
// false, nothing), so callers never deal with errno.
NodeKind KindOfNode(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return NodeKind::Missing;
    return S_ISCHR(info.st_mode) ? NodeKind::Character : NodeKind::SomethingElse;
}

bool NodeExists(const std::string &path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

bool MayReadAndWrite(const std::string &path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

bool IsTerminalOrUnknown(const std::string &path)
{
    // O_NOCTTY keeps the port from becoming our controlling terminal, and O_NONBLOCK keeps open
    // from waiting for a carrier signal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    return terminal;
}

std::optional<std::string> RealNodePath(const std::string &path)
{
    char *real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string name(real);
    // realpath allocated this with malloc, so free must release it.
    std::free(real);
    return name;
}

} // namespace comms
