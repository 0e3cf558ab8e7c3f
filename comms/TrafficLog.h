// SPDX-License-Identifier: MIT
// The traffic log: every exchange of the links it listens to, appended to a
// text file one line per event (TrafficLines.h: time to the millisecond,
// port, what went out, what came back or the error), printable characters
// only.
//
// The exchange never waits for the disk: lines go to a queue that a thread
// of the log's own writes out, without syncing each line.  When the file
// would pass its size limit it is renamed to "<file>.1" (replacing the one
// before) and a new file begun, so the log never holds more than two limits.
//
// The file is opened by the caller's opener, which must never wait: a
// named pipe in the log's place would otherwise hold the log's thread, and
// whoever waits for it, for good.
#pragma once

#include "LinkObserver.h"
#include "LogFile.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace comms {

class TrafficLog final : public LinkObserver {
public:
    static constexpr std::int64_t kDefaultLimit = 4 * 1024 * 1024;
    // Opens `path` for appending, made when missing: the file, or null.
    using Opener = std::function<std::unique_ptr<LogFile>(const std::string &path)>;

    // Missing folders are made when the first line is written.
    TrafficLog(std::string path, Opener open, std::int64_t limitBytes = kDefaultLimit);
    ~TrafficLog() override; // what is queued is written first
    TrafficLog(const TrafficLog &) = delete;
    TrafficLog &operator=(const TrafficLog &) = delete;

    const std::string &path() const { return path_; }
    // Returns once every line queued so far is in the file.
    void flush();

    void sent(const std::string &port, const char *bytes, int length, bool complete) override;
    void received(const std::string &port, const unsigned char *body, int length) override;
    void failed(const std::string &port, PortError code) override;

private:
    void add(std::string line);
    void writeOut();
    void append(const std::vector<std::string> &lines);

    const std::string path_;
    const Opener open_;
    const std::int64_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::vector<std::string> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

// Bytes as printable text: the carriage return and line feed as \r and \n,
// a backslash doubled, every other byte outside the printable ASCII range
// as \xHH.
std::string PrintableText(const unsigned char *bytes, int length);

} // namespace comms
