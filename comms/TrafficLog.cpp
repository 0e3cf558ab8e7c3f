// SPDX-License-Identifier: MIT
#include "TrafficLog.h"

#include "TrafficLines.h"

#include <cstdio>
#include <filesystem>

namespace comms {

// Queues log lines on the caller's thread and writes them on its own. sent(), received() and
// failed() build a line for add(), which puts it in queue_ under mutex_ and wakes writeOut(). That
// loop takes the whole queue at once and gives it to append(), which opens the file afresh for
// each batch. PrintableText() escapes line ends, so the bytes of one event stay on one line.
std::string PrintableText(const unsigned char *bytes, int length)
{
    std::string text;
    text.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const unsigned char c = bytes[i];
        // Doubled so that a backslash followed by the letter r cannot be mistaken for an escaped
        // carriage return.
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c < 0x20 || c > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        } else {
            text += char(c);
        }
    }
    return text;
}

// writer_ must stay the last member: members are built in order of declaration, and the thread
// uses the mutex, queue and flags at once.
TrafficLog::TrafficLog(std::string path, Opener open, std::int64_t limitBytes)
    : path_(std::move(path)), open_(std::move(open)), limit_(limitBytes), writer_([this] { writeOut(); })
{}

TrafficLog::~TrafficLog()
{
    {
        // Set under the mutex, or the writer could check the flag, miss the notify and sleep for
        // good.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void TrafficLog::flush()
{
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a batch being written has already left it, and writing_ stands
    // for that batch.
    drained_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void TrafficLog::sent(const std::string &port, const char *bytes, int length, bool complete)
{
    add(SentLine(port, bytes, length, complete));
}

void TrafficLog::received(const std::string &port, const unsigned char *body, int length)
{
    add(ReceivedLine(port, body, length));
}

void TrafficLog::failed(const std::string &port, PortError code)
{
    add(FailedLine(port, code));
}

void TrafficLog::add(std::string line)
{
    line += "\n";
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void TrafficLog::writeOut()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Ends only with the queue empty, so lines still waiting at destruction are written first.
        if (queue_.empty() && stopping_)
            return;
        std::vector<std::string> lines;
        lines.swap(queue_);
        writing_ = true;
        // Unlocked during the disk work, so add() is not held up by it.
        lock.unlock();
        append(lines);
        lock.lock();
        writing_ = false;
        if (queue_.empty())
            drained_.notify_all();
    }
}

// Writes on the log's own thread; a line that cannot be written is dropped,
// since the log must never stand in the way of talking to the meter.
void TrafficLog::append(const std::vector<std::string> &lines)
{
    namespace fs = std::filesystem;
    // With an error_code these calls do not throw on a file error; an exception leaving this
    // thread would end the program.
    std::error_code ignored;
    const fs::path file(path_);
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ignored);
    std::unique_ptr<LogFile> out = open_(path_);
    std::int64_t size = out ? out->size() : 0;
    for (const std::string &line : lines) {
        // With a limit of 100 and 80 bytes written, a line of 30 starts a new file and one of 20
        // still fits. An empty file takes a line of any length, so an oversized one does not cause
        // a rename.
        if (out && size > 0 && size + std::int64_t(line.size()) > limit_) {
            out.reset();
            fs::rename(file, fs::path(path_ + ".1"), ignored);
            out = open_(path_);
            size = 0;
        }
        if (!out)
            return;
        if (out->append(line))
            size += std::int64_t(line.size());
    }
}

} // namespace comms
