// SPDX-License-Identifier: MIT
// Who this process is, and which groups the user has.
#include "PortDoctorSystem.h"

#include <sstream>

namespace comms::doctor {

namespace {

// Cuts a line at each separator and keeps empty fields, since callers pick fields by position. An
// empty line gives no fields at all.
std::vector<std::string> split(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    // getline reports no field after a closing separator, so it is added here: "dialout:x:20:"
    // gives four fields, the last one empty.
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

std::vector<std::string> lines(const std::string &text)
{
    // Text that ends in a newline yields one empty last line; the callers' prefix tests and field
    // counts pass over it.
    return split(text, '\n');
}

// "Uid:\t1000\t1000\t1000\t1000": the effective one.
bool effectiveId(const std::string &line, unsigned *id)
{
    std::istringstream in(line.substr(line.find(':') + 1));
    unsigned real = 0, effective = 0;
    // Both numbers must parse, or *id keeps its old value.
    if (!(in >> real >> effective))
        return false;
    *id = effective;
    return true;
}

} // namespace

std::optional<Identity> ReadIdentity(const SystemTree &tree)
{
    const auto status = tree.read("/proc/self/status");
    if (!status)
        return std::nullopt;
    Identity me;
    bool uid = false, gid = false;
    for (const std::string &line : lines(*status)) {
        if (line.rfind("Uid:", 0) == 0)
            uid = effectiveId(line, &me.uid);
        else if (line.rfind("Gid:", 0) == 0)
            gid = effectiveId(line, &me.gid);
        else if (line.rfind("Groups:", 0) == 0) {
            std::istringstream in(line.substr(7));
            for (unsigned g = 0; in >> g;)
                me.groups.push_back(g);
        }
    }
    // Groups may be missing, but without both effective ids there is no identity to report.
    if (!uid || !gid)
        return std::nullopt;
    me.user = std::to_string(me.uid);
    for (const std::string &line : lines(tree.read("/etc/passwd").value_or(""))) {
        const auto f = split(line, ':');
        if (f.size() >= 4 && f[2] == std::to_string(me.uid)) {
            me.user = f[0];
            // The leading "0" keeps stoul from throwing on a field that is empty or no number: ""
            // becomes 0, while "100" is read as "0100", still 100 in base 10.
            me.passwdGid = static_cast<unsigned>(std::stoul("0" + f[3]));
            break;
        }
    }
    return me;
}

std::string GroupName(const SystemTree &tree, unsigned gid)
{
    for (const std::string &line : lines(tree.read("/etc/group").value_or(""))) {
        const auto f = split(line, ':');
        if (f.size() >= 3 && f[2] == std::to_string(gid))
            return f[0];
    }
    return std::to_string(gid);
}

// Looks only at the member list in the fourth field. A user whose passwd entry gives this group is
// not found here unless also listed.
bool ListedInGroup(const SystemTree &tree, unsigned gid, const std::string &user)
{
    for (const std::string &line : lines(tree.read("/etc/group").value_or(""))) {
        const auto f = split(line, ':');
        if (f.size() >= 4 && f[2] == std::to_string(gid))
            for (const std::string &member : split(f[3], ','))
                if (member == user)
                    return true;
    }
    return false;
}

} // namespace comms::doctor
