#include "Arguments.h"

#include "comms/PortNames.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace cli {

namespace {

std::FILE *errors = stderr;

int usageError(const std::string &why)
{
    if (errors)
        std::fprintf(errors, "quillspan-cli: %s\n(see quillspan-cli --help)\n", why.c_str());
    return kBadInput;
}

bool parseInt(const std::string &text, int low, int high, int *value)
{
    char *end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high)
        return false;
    *value = static_cast<int>(v);
    return true;
}

} // namespace

int ParseArguments(const QStringList &args, Options *o, std::FILE *errorStream)
{
    errors = errorStream;
    std::vector<std::string> words;
    for (int i = 1; i < args.size(); ++i) {
        const std::string a = args[i].toStdString();
        // The word after an option, or empty when there is none.
        auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i].toStdString() : std::string(); };
        if (a == "--port") {
            const std::string device = value();
            if (device.empty())
                return usageError("--port needs a device");
            o->ports.push_back(device);
        } else if (a == "--com") {
            int n = 0;
            if (!parseInt(value(), 1, 255, &n))
                return usageError("--com needs a port number from 1 to 255");
            const std::string device = comms::DeviceForPort(n);
            if (device.empty())
                return usageError("no device stands for port " + std::to_string(n));
            o->ports.push_back(device);
        } else if (a == "--baud") {
            if (!parseInt(value(), 1, 4000000, &o->baud))
                return usageError("--baud needs a rate such as 9600");
        } else if (a == "--json") {
            o->json = true;
        } else if (a == "-o") {
            o->file = value();
            if (o->file.empty())
                return usageError("-o needs a file name");
        } else if (a == "--yes") {
            o->yes = true;
        } else if (a.size() > 1 && a[0] == '-' && !(a.size() > 1 && std::isdigit(static_cast<unsigned char>(a[1])))) {
            return usageError("unknown option " + a);
        } else {
            words.push_back(a);
        }
    }
    if (words.empty())
        return usageError("no command given");
    o->command = words[0];
    const size_t arguments = words.size() - 1;
    if (o->command == "detect" || o->command == "read" || o->command == "defaults") {
        if (arguments != 0)
            return usageError(o->command + " takes no argument");
        if (o->command == "defaults" && !o->yes)
            return usageError("defaults resets the meter: confirm with --yes");
        if (o->command == "read" && !o->file.empty() && o->ports.size() > 1)
            return usageError("read -o saves one meter: give one --port");
    } else if (o->command == "write" || o->command == "diff") {
        if (arguments != 1)
            return usageError(o->command + " needs one FILE.qsf");
        o->file = words[1];
    } else if (o->command == "talk") {
        if (arguments != 1 || !parseInt(words[1], 0, 255, &o->seconds))
            return usageError("talk needs SECONDS from 0 to 255");
    } else {
        return usageError("unknown command " + o->command);
    }
    if (o->ports.empty())
        return usageError("no meter given: use --port DEVICE or --com N");
    return kOk;
}

} // namespace cli
