// SPDX-License-Identifier: MIT
#include "DataFileOpen.h"

#include "texts/CoreReasonTexts.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {
int refuse(const std::string &path, std::string *why)
{
    if (why)
        *why = texts::Tr(texts::kDataNotPlainFile, {path});
    return kNotAPlainFile;
}
} // namespace

int OpenDataFile(const std::string &path, int flags, std::string *why)
{
    // O_NONBLOCK: a FIFO's open returns at once (ENXIO for a writer with no
    // reader); O_NOCTTY: a terminal never becomes ours.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO)
            return refuse(path, why);
        if (why)
            *why = path + ": " + std::strerror(error);
        return kCannotOpen;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(path, why);
    }
    // A plain file never blocks; from here its descriptor is an ordinary one.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

} // namespace files
