// SPDX-License-Identifier: MIT
// The system's file calls that Qt's classes do not give: an open that never
// waits, the kind and owner of what was opened, reads at an offset, a lock
// over the whole file, truncation, syncing a file and its folder, and files
// only their owner may read.  The program's data files (the history, the
// signing key, .qsf files, the calibration files, the settings key, the
// traffic log) reach the system through these or through Qt; the serial
// ports have their own calls in comms/.
//
// PlainFilePosix.cpp implements them for Linux (and any POSIX system); a
// Windows port adds PlainFileWindows.cpp beside it and builds that instead.
//
// A file is its descriptor, an int as the C runtime numbers it (QFile::open
// takes one on every platform).  A call that fails returns -1 or false and
// leaves the system's reason in errno, as the call it stands for does, so
// that std::strerror(errno) gives the words the user is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace files {

enum class FileUse {
    Read,   // reading only
    Append, // writing at the end only; made (mode 0644, less the umask) when missing
};

// Opens `path` for `use` without ever waiting: a named pipe, a terminal or
// a device in the file's place would otherwise block the open, or every
// read after it.  Never makes a terminal the program's own; not inherited
// by programs started later.  Whatever is at the path is opened (a FIFO
// for reading, a device, a folder): FactsOf tells what it is.  The
// descriptor, or -1.
[[nodiscard]] int OpenWithoutWaiting(const std::string &path, FileUse use);
// Once the file is known to be plain: reads and writes may wait from now on.
void WaitFromNowOn(int fd);

struct FileFacts {
    bool plain = false; // a regular file: no FIFO, device, folder or socket
    std::int64_t size = 0;
    unsigned long owner = 0;     // the owner's user id
    bool ownerTrusted = false;   // owned by the administrator (root) or by the user running this
    bool othersMayWrite = false; // its group or anyone else may write to it
};

// The facts of an open file.
bool FactsOf(int fd, FileFacts *facts);
// The facts of what is at `path`; of a symbolic link itself when `followLinks`
// is false.  False with errno ENOENT when nothing is there.
bool FactsOfPath(const std::string &path, bool followLinks, FileFacts *facts);

// Reads at most `most` bytes at the current position: how many (0 at the
// end), or -1 (errno EINTR when a signal came first).
[[nodiscard]] std::ptrdiff_t ReadSome(int fd, void *into, std::size_t most);
// Reads exactly `size` bytes from `offset` in one call, the position left
// as it was; false when fewer came.
[[nodiscard]] bool ReadAt(int fd, void *into, std::size_t size, std::int64_t offset);
// Writes in one call (at the end, for a file opened to append): how many
// bytes went, or -1.
[[nodiscard]] std::ptrdiff_t WriteSome(int fd, const void *bytes, std::size_t size);
bool TruncateFile(int fd, std::int64_t size);
// What was written reaches the disk.
bool SyncFile(int fd);
bool CloseFile(int fd);

// Takes the whole file's exclusive lock, waiting while another open of it
// (in this program or another) holds it.
void LockWholeFile(int fd);
void UnlockWholeFile(int fd);

// Syncs the folder itself, so that a rename or a new file in it lasts.
bool SyncFolder(const std::string &folder);

// A file only its owner may read or write: made new (nothing at the path,
// not even a link, is ever written over; errno EEXIST then), mode 0600
// whatever the umask.  The descriptor, for writing, or -1.
[[nodiscard]] int CreatePrivateFile(const std::string &path);
// Sets what CreatePrivateFile sets, on a file already open.
bool MakeFilePrivate(int fd);
// A folder only its owner may enter (mode 0700).
bool MakeFolderPrivate(const std::string &folder);
// Anyone may read the file, only its owner write it (mode 0644).
bool MakeFileReadableByAll(int fd);
bool RemoveFile(const std::string &path);

} // namespace files
