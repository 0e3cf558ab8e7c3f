// SPDX-License-Identifier: MIT
#pragma once

namespace comms {

// Index of the first (or, fromRight, the last) occurrence of `pattern` in
// the `length` bytes of `buffer` that begin at `start`; -1 when it does not
// occur.  Raw bytes: zero bytes and 0xFF filler are ordinary bytes here.
int FindPattern(const unsigned char *buffer, int start, int length, const char *pattern, bool caseSensitive,
                bool fromRight);

} // namespace comms
