// SPDX-License-Identifier: MIT
// PlainFile.h on Linux and every POSIX system.
#include "PlainFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

void describe(const struct stat &st, FileFacts *facts)
{
    facts->plain = S_ISREG(st.st_mode);
    facts->size = std::int64_t(st.st_size);
    facts->owner = static_cast<unsigned long>(st.st_uid);
    facts->ownerTrusted = st.st_uid == 0 || st.st_uid == ::geteuid();
    facts->othersMayWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

} // namespace

int OpenWithoutWaiting(const std::string &path, FileUse use)
{
    // O_NONBLOCK: a FIFO's open returns at once (ENXIO for a writer with no
    // reader); O_NOCTTY: a terminal never becomes ours.
    const int access = use == FileUse::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT;
    return ::open(path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
}

void WaitFromNowOn(int fd)
{
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
}

bool FactsOf(int fd, FileFacts *facts)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    describe(st, facts);
    return true;
}

bool FactsOfPath(const std::string &path, bool followLinks, FileFacts *facts)
{
    struct stat st {};
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return false;
    describe(st, facts);
    return true;
}

std::ptrdiff_t ReadSome(int fd, void *into, std::size_t most)
{
    return ::read(fd, into, most);
}

bool ReadAt(int fd, void *into, std::size_t size, std::int64_t offset)
{
    return ::pread(fd, into, size, off_t(offset)) == ssize_t(size);
}

std::ptrdiff_t WriteSome(int fd, const void *bytes, std::size_t size)
{
    return ::write(fd, bytes, size);
}

bool TruncateFile(int fd, std::int64_t size)
{
    return ::ftruncate(fd, off_t(size)) == 0;
}

bool SyncFile(int fd)
{
    return ::fsync(fd) == 0;
}

bool CloseFile(int fd)
{
    return ::close(fd) == 0;
}

void LockWholeFile(int fd)
{
    // flock, not fcntl's record locks: it excludes every other open of the
    // file, this program's other threads' included.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

void UnlockWholeFile(int fd)
{
    ::flock(fd, LOCK_UN);
}

bool SyncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

int CreatePrivateFile(const std::string &path)
{
    // O_EXCL with O_NOFOLLOW: an existing file, a link or anything else at
    // the path is never written through.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool MakeFilePrivate(int fd)
{
    return ::fchmod(fd, 0600) == 0;
}

bool MakeFolderPrivate(const std::string &folder)
{
    return ::chmod(folder.c_str(), 0700) == 0;
}

bool MakeFileReadableByAll(int fd)
{
    return ::fchmod(fd, 0644) == 0;
}

bool RemoveFile(const std::string &path)
{
    return ::unlink(path.c_str()) == 0;
}

} // namespace files
