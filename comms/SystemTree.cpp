// SPDX-License-Identifier: MIT
#include "SystemTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace comms {

namespace fs = std::filesystem;

// Reads files, directories and links below a root directory, so callers name paths as if that root
// were the machine's "/". Lookups put the root in front of the path, and resolved paths have it
// taken off again. Trailing slashes go here, so a root of "/" becomes empty, which means the real
// tree.
SystemTree::SystemTree(std::string root) : root_(std::move(root))
{
    while (!root_.empty() && root_.back() == '/')
        root_.pop_back();
}

std::string SystemTree::at(const std::string &absolute) const
{
    return root_ + absolute;
}

std::string SystemTree::machinePath(const std::string &inTree) const
{
    if (root_.empty())
        return inTree;
    // The slash check keeps a root of /tmp/a from claiming /tmp/ab/x.
    if (inTree.compare(0, root_.size(), root_) == 0 && (inTree.size() == root_.size() || inTree[root_.size()] == '/'))
        return inTree.size() == root_.size() ? "/" : inTree.substr(root_.size());
    return {}; // a link that leads out of the tree leads nowhere in it
}

std::string SystemTree::resolve(const std::string &absolute) const
{
    std::error_code error;
    // Follows every link and fails on a missing path. An absolute link target starts from the
    // machine's own root, so it may end outside the tree.
    const fs::path real = fs::canonical(at(absolute), error);
    if (error)
        return {};
    // The root itself may be reached through a link.
    const fs::path base = fs::canonical(root_.empty() ? "/" : root_, error);
    if (error)
        return {};
    const std::string r = real.string(), b = base.string();
    if (b == "/")
        return r;
    if (r.compare(0, b.size(), b) == 0 && (r.size() == b.size() || r[b.size()] == '/'))
        return r.size() == b.size() ? "/" : r.substr(b.size());
    return {};
}

std::optional<std::string> SystemTree::read(const std::string &absolute) const
{
    std::ifstream in(at(absolute), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}

std::vector<std::string> SystemTree::list(const std::string &absolute) const
{
    std::vector<std::string> names;
    std::error_code error;
    // A directory that cannot be opened gives an empty list; an error midway keeps the names
    // already found.
    for (fs::directory_iterator it(at(absolute), error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace comms
