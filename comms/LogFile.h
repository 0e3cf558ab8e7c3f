// SPDX-License-Identifier: MIT
// The file the traffic log appends to, as the log's opener hands it over
// (files::OpenLogFile is the program's): the log itself never touches the
// system's files.  Closed when destroyed.
#pragma once

#include <cstdint>
#include <string>

namespace comms {

class LogFile {
public:
    LogFile() = default;
    virtual ~LogFile() = default;
    LogFile(const LogFile &) = delete;
    LogFile &operator=(const LogFile &) = delete;

    // The bytes in the file now; 0 when that cannot be told.
    virtual std::int64_t size() = 0;
    // Writes `bytes` at the file's end in one write; false when not all went.
    virtual bool append(const std::string &bytes) = 0;
};

} // namespace comms
