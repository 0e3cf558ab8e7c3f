// SPDX-License-Identifier: MIT
#include "TrafficLines.h"

#include "PortErrors.h"
#include "TrafficLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace comms {

namespace {

// Local time to the millisecond, e.g. "2026-12-15 08:01:02.123".
std::string timeNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two cannot disagree: 1700000000123 ms
    // since the epoch gives 123.
    const int millis = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    // Fills our own tm; localtime would use one shared by all threads.
    localtime_r(&seconds, &local);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // n leaves out the terminator, so the fraction overwrites it: 19 characters and 4 more, well
    // within the 32.
    std::snprintf(text + n, sizeof text - n, ".%03d", millis);
    return text;
}

std::string line(const std::string &port, const char *what, const std::string &text)
{
    // The time is taken here on the caller's thread, before the line is queued, so a slow disk
    // does not shift it.
    return timeNow() + " " + port + " " + what + " " + text;
}

} // namespace

std::string SentLine(const std::string &port, const char *bytes, int length, bool complete)
{
    return line(port, complete ? "sent" : "sent in part",
                PrintableText(reinterpret_cast<const unsigned char *>(bytes), length));
}

std::string ReceivedLine(const std::string &port, const unsigned char *body, int length)
{
    return line(port, "received", PrintableText(body, length));
}

std::string FailedLine(const std::string &port, int code)
{
    return line(port, "error", PortErrorText(code));
}

} // namespace comms
