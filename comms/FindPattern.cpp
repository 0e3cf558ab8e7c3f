// SPDX-License-Identifier: MIT
#include "FindPattern.h"

#include <cctype>
#include <cstring>

namespace comms {

namespace {
// Tries each possible start in turn, from the left or the right end, and returns the first full
// match as an index into the whole buffer, not relative to the start.
bool sameByte(unsigned char a, unsigned char b, bool caseSensitive)
{
    return caseSensitive ? a == b : std::tolower(a) == std::tolower(b);
}
} // namespace

int FindPattern(const unsigned char *buffer, int start, int length, const char *pattern, bool caseSensitive,
                bool fromRight)
{
    if (!buffer || !pattern || start < 0 || length <= 0)
        return -1;
    const int n = static_cast<int>(std::strlen(pattern));
    if (n == 0 || n > length)
        return -1;
    const auto *p = reinterpret_cast<const unsigned char *>(pattern);
    // With start 2, length 5 and a 3-byte pattern, the last start is 4, so no read passes byte 6.
    const int lastStart = start + length - n;
    for (int k = 0; k <= lastStart - start; ++k) {
        const int i = fromRight ? lastStart - k : start + k;
        int j = 0;
        while (j < n && sameByte(buffer[i + j], p[j], caseSensitive))
            ++j;
        if (j == n)
            return i;
    }
    return -1;
}

} // namespace comms
