// SPDX-License-Identifier: MIT
// Opening a file of the user's data folder (the history, the traffic log)
// without ever waiting: a named pipe, a terminal or a device put in its
// place would block the open, or every read and write after it, for good.
// Only a plain file is accepted.
#pragma once

#include "PlainFile.h"

#include "comms/LogFile.h"

#include <memory>
#include <string>

namespace files {

constexpr int kCannotOpen = -1;    // missing, no permission, no folder ...
constexpr int kNotAPlainFile = -2; // a FIFO, a device, a folder ...

// `path` opened for `use` (mode 0644 when made): the descriptor (blocking,
// close-on-exec; CloseFile closes it), or one of the codes above with why
// in `why` ("PATH is not a plain file", or the system's words).
[[nodiscard]] int OpenDataFile(const std::string &path, FileUse use, std::string *why = nullptr);

// The traffic log's opener: `path` opened as OpenDataFile opens it to
// append, or null.
std::unique_ptr<comms::LogFile> OpenLogFile(const std::string &path);

} // namespace files
