// SPDX-License-Identifier: MIT
// The lines of the traffic log, one for each event on a link: local time to
// the millisecond, port, what happened and the bytes as printable text.  The
// log file and the window's traffic view show the same lines.
#pragma once

#include <string>

namespace comms {

// Without a line end; stamped with the time of the call.
std::string SentLine(const std::string &port, const char *bytes, int length, bool complete);
std::string ReceivedLine(const std::string &port, const unsigned char *body, int length);
std::string FailedLine(const std::string &port, int code);

} // namespace comms
