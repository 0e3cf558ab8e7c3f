// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace comms {

// The body of the last reply, then its carriage return, then 0xFF filler.
// Not zero-terminated; readers search all of it.
constexpr int kReplySize = 300;
constexpr unsigned char kReplyFiller = 0xFF;
using ReplyBuffer = std::array<unsigned char, kReplySize>;

} // namespace comms
