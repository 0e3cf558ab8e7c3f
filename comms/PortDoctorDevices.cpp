// SPDX-License-Identifier: MIT
// The adapters: which USB device a tty is, what is plugged in, and the
// udev rules that decide who gets them.
#include "PortDoctorSystem.h"

#include <map>
#include <sstream>

namespace comms::doctor {

namespace {

std::string firstLine(const std::optional<std::string> &text)
{
    if (!text)
        return {};
    std::string line = text->substr(0, text->find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

std::string parentOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

} // namespace

std::vector<RuleLine> UdevRules(const SystemTree &tree)
{
    // Later folders are hidden by earlier ones for a file of the same name.
    std::map<std::string, std::string> files; // name -> folder
    for (const char *folder : {"/usr/lib/udev/rules.d", "/lib/udev/rules.d", "/etc/udev/rules.d"})
        for (const std::string &name : tree.list(folder))
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".rules") == 0)
                files[name] = folder;
    std::vector<RuleLine> rules;
    for (const auto &[name, folder] : files) {
        const std::string file = folder + "/" + name;
        std::istringstream in(tree.read(file).value_or("")); // a link to /dev/null masks the file
        for (std::string line; std::getline(in, line);) {
            const auto start = line.find_first_not_of(" \t");
            if (start != std::string::npos && line[start] != '#')
                rules.push_back({file, line});
        }
    }
    return rules;
}

UsbIdentity UsbOfTty(const SystemTree &tree, const std::string &ttyName)
{
    UsbIdentity usb;
    usb.ttyDevice = tree.resolve("/sys/class/tty/" + ttyName + "/device");
    // Up from the tty's device to the USB device that carries idVendor.
    for (std::string at = usb.ttyDevice; !at.empty() && at != "/" && at != "/sys"; at = parentOf(at)) {
        const std::string vendor = firstLine(tree.read(at + "/idVendor"));
        if (!vendor.empty()) {
            usb.vendor = vendor;
            usb.product = firstLine(tree.read(at + "/idProduct"));
            break;
        }
    }
    return usb;
}

std::vector<std::string> PluggedUsbIds(const SystemTree &tree)
{
    std::vector<std::string> ids;
    for (const std::string &name : tree.list("/sys/bus/usb/devices")) {
        const std::string at = "/sys/bus/usb/devices/" + name;
        const std::string vendor = firstLine(tree.read(at + "/idVendor"));
        if (!vendor.empty())
            ids.push_back(vendor + ":" + firstLine(tree.read(at + "/idProduct")));
    }
    return ids;
}

} // namespace comms::doctor
