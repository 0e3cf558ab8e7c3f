// SPDX-License-Identifier: MIT
#include "ReplyValues.h"

#include "FindPattern.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace comms {

std::optional<std::string> TagValueText(const ReplyBuffer &reply, const char *tag, int skip)
{
    const int at = FindPattern(reply.data(), 0, kReplySize, tag, true, false);
    if (at < 0)
        return std::nullopt;
    // Both ends are held within the buffer, so a tag close to its end gives a shorter or empty
    // text, not a read beyond it.
    const int begin = std::min(kReplySize, at + static_cast<int>(std::strlen(tag)) + skip);
    const int end = std::min(kReplySize, begin + kValueTextLength);
    return std::string(reply.begin() + begin, reply.begin() + end);
}

bool HoldsNumber(const std::string &text)
{
    // The blanks strtol passes over in the C locale.
    size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at != std::string::npos && (text[at] == '+' || text[at] == '-'))
        ++at;
    // Text of blanks alone leaves `at` at npos and fails the size test. A sign needs a digit right
    // after it: "-5" passes, "-" and "- 5" do not.
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

std::int32_t SignedValue(const std::string &text)
{
    // At most 8 characters: every result fits in 32 bits.
    return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::int32_t UnsignedValue(const std::string &text)
{
    // strtoul accepts a minus sign and wraps, and the casts keep the low 32 bits, so "-5" comes
    // back as -5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10)));
}

std::optional<std::int32_t> SignedTagValue(const ReplyBuffer &reply, const char *tag)
{
    const auto text = TagValueText(reply, tag);
    // Without this test a text with no digits would be read as 0 and look like a real value.
    if (!text || !HoldsNumber(*text))
        return std::nullopt;
    return SignedValue(*text);
}

std::string FixedText(double value, int decimals)
{
    // The largest double has 309 digits before the point; with sign and point that leaves room for
    // 89 decimals. A longer result makes to_chars fail and gives "?".
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("?");
}

} // namespace comms
