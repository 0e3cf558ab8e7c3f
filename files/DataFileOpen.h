// SPDX-License-Identifier: MIT
// Opening a file of the user's data folder (the history, the traffic log)
// without ever waiting: a named pipe, a terminal or a device put in its
// place would block the open, or every read and write after it, for good.
// Only a plain file is accepted.
#pragma once

#include <string>

namespace files {

constexpr int kCannotOpen = -1;    // missing, no permission, no folder ...
constexpr int kNotAPlainFile = -2; // a FIFO, a device, a folder ...

// open(2) `flags` (O_RDONLY, or O_WRONLY | O_APPEND | O_CREAT ...) on
// `path`, mode 0644 when made: the descriptor (blocking, close-on-exec),
// or one of the codes above with why in `why` ("PATH is not a plain
// file", or the system's words).
[[nodiscard]] int OpenDataFile(const std::string &path, int flags, std::string *why = nullptr);

} // namespace files
