// SPDX-License-Identifier: MIT
// Reading a file that only ever grows (the history) from its end: the
// newest lines come first, and a huge or hostile file costs no more than
// the part of it that is read.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace files {

// Hands `take` each line of the open file `fd` (without its line end),
// newest first, until `take` returns false or `scanLimit` bytes have been
// read.  Empty lines, and lines longer than `longestLine`, are passed over
// without being kept; a line cut by the scan limit is left out.
void ReadLinesFromEnd(int fd, size_t longestLine, size_t scanLimit,
                      const std::function<bool(std::string_view line)> &take);

// The same over text in memory.
void TextLinesFromEnd(std::string_view text, size_t longestLine,
                      const std::function<bool(std::string_view line)> &take);

} // namespace files
