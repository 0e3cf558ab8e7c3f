// SPDX-License-Identifier: MIT
#include "TagFileName.h"

#include <cstdio>

namespace cli {

namespace {

constexpr size_t kLongestName = 255; // bytes, as Linux file systems allow

// A first character that hides the file (a dot), or that a spreadsheet
// listing the folder would take for a formula, or a shell for an option.
bool badStart(unsigned char c)
{
    return c == '.' || c == '=' || c == '+' || c == '-' || c == '@';
}

} // namespace

std::string TagFileName(const std::string &tag)
{
    std::string name;
    for (size_t i = 0; i < tag.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(tag[i]);
        if (c == '/' || c == '\\' || c == '%' || c < 0x20 || c == 0x7f || (i == 0 && badStart(c))) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            name += escaped;
        } else {
            name += char(c);
        }
    }
    if (name.empty() || name.size() + 4 > kLongestName)
        return {};
    return name + ".qsf";
}

} // namespace cli
