// SPDX-License-Identifier: MIT
#include "LinesFromEnd.h"

#include "PlainFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace files {

namespace {

constexpr size_t kBlock = 64 * 1024;

// The line being put together from the blocks read, back to front.
class PartLine {
public:
    explicit PartLine(size_t longest) : longest_(longest) {}
    void prepend(std::string_view piece)
    {
        if (tooLong_)
            return;
        if (text_.size() + piece.size() > longest_) {
            tooLong_ = true;
            text_.clear();
            return;
        }
        text_.insert(0, piece);
    }
    // Hands the whole line on (unless passed over) and starts the next.
    bool finish(const std::function<bool(std::string_view)> &take)
    {
        const bool more = tooLong_ || text_.empty() || take(text_);
        text_.clear();
        tooLong_ = false;
        return more;
    }

private:
    const size_t longest_;
    std::string text_;
    bool tooLong_ = false;
};

// Splits `block` at its line ends, back to front; false once `take` wants
// no more.
bool splitBlock(std::string_view block, PartLine &line, const std::function<bool(std::string_view)> &take)
{
    for (size_t end = block.size();;) {
        const size_t lineEnd = end == 0 ? std::string_view::npos : block.rfind('\n', end - 1);
        if (lineEnd == std::string_view::npos) {
            line.prepend(block.substr(0, end));
            return true;
        }
        line.prepend(block.substr(lineEnd + 1, end - lineEnd - 1));
        if (!line.finish(take))
            return false;
        end = lineEnd;
    }
}

} // namespace

void ReadLinesFromEnd(int fd, size_t longestLine, size_t scanLimit,
                      const std::function<bool(std::string_view line)> &take)
{
    FileFacts facts;
    if (!FactsOf(fd, &facts) || facts.size <= 0)
        return;
    PartLine line(longestLine);
    std::vector<char> block(kBlock);
    std::int64_t at = facts.size;
    size_t scanned = 0;
    while (at > 0) {
        if (scanned >= scanLimit)
            return; // the line in hand started before the part read
        const size_t n = size_t(std::min<std::int64_t>(at, std::int64_t(kBlock)));
        at -= std::int64_t(n);
        if (!ReadAt(fd, block.data(), n, at))
            return;
        scanned += n;
        if (!splitBlock(std::string_view(block.data(), n), line, take))
            return;
    }
    line.finish(take); // the file's first line
}

void TextLinesFromEnd(std::string_view text, size_t longestLine, const std::function<bool(std::string_view line)> &take)
{
    PartLine line(longestLine);
    if (splitBlock(text, line, take))
        line.finish(take);
}

} // namespace files
