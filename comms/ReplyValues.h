// SPDX-License-Identifier: MIT
// Numbers that follow a tag in a reply ("Ver:650", "TCL:1234").
#pragma once

#include "ReplyBuffer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace comms {

constexpr int kValueTextLength = 8;

// The text after the first occurrence of `tag` (exact, case-sensitive):
// `skip` characters after the tag are passed over, then at most 8 are
// taken, fewer where the buffer ends.  Nothing when the tag is absent.
std::optional<std::string> TagValueText(const ReplyBuffer &reply, const char *tag, int skip = 0);

// True when the value text holds a number: after leading blanks and a sign,
// at least one digit.  A tag whose value has none is an incorrect reply.
bool HoldsNumber(const std::string &text);

// Decimal conversions of a value text: leading blanks and a sign accepted,
// stop at the first character that cannot continue the number, 0 when there
// is no number (see HoldsNumber).
std::int32_t SignedValue(const std::string &text);
// Unsigned: a minus sign wraps modulo 2^32; held as a signed 32-bit number.
std::int32_t UnsignedValue(const std::string &text);

// The signed value after `tag`, or nothing when the tag is absent or its
// value holds no number.
std::optional<std::int32_t> SignedTagValue(const ReplyBuffer &reply, const char *tag);

// Fixed-point text with `decimals` digits, never with a decimal comma.
std::string FixedText(double value, int decimals);

} // namespace comms
