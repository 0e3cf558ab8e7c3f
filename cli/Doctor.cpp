// SPDX-License-Identifier: MIT
#include "Doctor.h"

#include "comms/NetworkAddress.h"
#include "comms/PortDoctor.h"
#include "comms/PortNames.h"
#include "texts/DoctorTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace cli {

namespace {

using comms::DoctorFinding;
using comms::DoctorNote;

// The udev rule that keeps ModemManager off an adapter.
std::string modemManagerRule(const DoctorNote &n)
{
    // The note has to carry both entries, vendor first, even when they are empty.
    const std::string &vendor = n.details[0], &product = n.details[1];
    // Without a vendor id the rule cannot name the adapter, so it falls back to the kernel's name
    // and covers every ttyACM device.
    if (vendor.empty())
        return "KERNEL==\"ttyACM*\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
    return "ATTRS{idVendor}==\"" + vendor + "\", ATTRS{idProduct}==\"" + product + "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
}

// `say` picks the language, so the user's text and the English one for JSON come from the same
// cases. The details are indexed unchecked: a note must carry as many as its case reads, two for
// NotInGroup and none for NoPortFound.
std::string words(const DoctorNote &n, texts::Say say)
{
    using namespace texts;
    const std::string port = comms::PortDisplayName(n.device);
    const auto &d = n.details;
    switch (n.finding) {
    case DoctorFinding::NoSuchDevice: return say(kDoctorNoSuchDevice, {port});
    case DoctorFinding::NotSerial: return say(kDoctorNotSerial, {port});
    case DoctorFinding::NotInGroup: return say(kDoctorNotInGroup, {port, d[0], d[1]});
    case DoctorFinding::GroupNotActive: return say(kDoctorGroupNotActive, {port, d[0], d[1]});
    // The last argument is the name after the final slash: "/dev/ttyUSB0" gives "ttyUSB0". Without
    // a slash rfind returns npos, npos + 1 wraps to 0, and the whole name is kept.
    case DoctorFinding::NoAccess: return say(kDoctorNoAccess, {port, d[0], port.substr(port.rfind('/') + 1)});
    case DoctorFinding::HeldBy: return say(kDoctorHeldBy, {port, d[0].empty() ? "?" : d[0], d[1]});
    case DoctorFinding::StaleLock: return say(kDoctorStaleLock, {port, d[0]});
    // An empty second detail selects the text that needs only the first.
    case DoctorFinding::Brltty: return d[1].empty() ? say(kDoctorBrlttyRuns, {d[0]}) : say(kDoctorBrltty, {d[0], d[1]});
    case DoctorFinding::ModemManager: return say(kDoctorModemManager, {port, modemManagerRule(n)});
    case DoctorFinding::LatencyTimer: return say(kDoctorLatency, {port, d[0], d[1]});
    case DoctorFinding::UnstableName: return say(kDoctorUnstableName, {port, d[0]});
    case DoctorFinding::NoPortFound: return say(kDoctorNoPort, {});
    }
    return {};
}

// A finding's name in JSON.
const char *findingName(DoctorFinding f)
{
    // Spelled out apart from the enumerators, so renaming one leaves the JSON as it was. With no
    // default, a compiler that checks switches can point out a finding without a name.
    switch (f) {
    case DoctorFinding::NoSuchDevice: return "noSuchDevice";
    case DoctorFinding::NotSerial: return "notSerial";
    case DoctorFinding::NotInGroup: return "notInGroup";
    case DoctorFinding::GroupNotActive: return "groupNotActive";
    case DoctorFinding::NoAccess: return "noAccess";
    case DoctorFinding::HeldBy: return "heldBy";
    case DoctorFinding::StaleLock: return "staleLock";
    case DoctorFinding::Brltty: return "brltty";
    case DoctorFinding::ModemManager: return "modemManager";
    case DoctorFinding::LatencyTimer: return "latencyTimer";
    case DoctorFinding::UnstableName: return "unstableName";
    case DoctorFinding::NoPortFound: return "noPortFound";
    }
    return "";
}

// One line of the report: in words, or with --json one object whose
// "message" is the English text (the port empty for the whole machine).
void report(const Options &o, const std::string &device, const char *finding, bool blocks, const std::string &shown,
            const std::string &english)
{
    if (!o.json) {
        std::printf("%s\n", shown.c_str());
        return;
    }
    QJsonObject line{{"finding", finding}, {"blocks", blocks}, {"message", QString::fromStdString(english)}};
    // For the whole machine the "port" key is left out, not set to an empty string.
    if (!device.empty())
        line["port"] = QString::fromStdString(comms::PortDisplayName(device));
    // Compact keeps the object on one line, so the output can be read line by line.
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

void report(const Options &o, const DoctorNote &n)
{
    report(o, n.device, findingName(n.finding), n.blocks, words(n, texts::Tr), words(n, texts::English));
}

} // namespace

int RunDoctor(const Options &o)
{
#ifndef __linux__
    (void)o;
    // Nothing is examined here, and the refusal goes to stderr, so stdout stays empty even with
    // --json.
    std::fprintf(stderr, "%s\n", texts::Tr(texts::kDoctorNeedsLinux).c_str());
    return kBadInput;
#else
    const char *root = std::getenv(kDoctorRootVariable);
    // A variable that is set but empty counts as unset.
    const comms::SystemTree tree(root && *root ? root : "/");
    std::vector<std::string> ports = o.ports;
    if (ports.empty())
        ports = comms::FindSerialPorts(tree);

    std::vector<DoctorNote> notes = comms::ExamineMachine(tree);
    // Pushed as blocking, so a machine without any port ends with kDiffers even when nothing else
    // is found.
    if (ports.empty())
        notes.push_back({DoctorFinding::NoPortFound, {}, {}, true});
    bool blocked = false;
    for (const DoctorNote &n : notes) {
        report(o, n);
        blocked = blocked || n.blocks;
    }
    for (const std::string &port : ports) {
        // A port with a scheme is reached over the network: it gets one line, is not examined and
        // never affects the status.
        if (comms::HasScheme(port)) {
            const std::string name = comms::PortDisplayName(port);
            report(o, port, "networkPort", false, texts::Tr(texts::kDoctorNetworkPort, {name}),
                   texts::English(texts::kDoctorNetworkPort, {name}));
            continue;
        }
        const std::vector<DoctorNote> found = comms::ExaminePort(port, tree);
        bool portBlocked = false;
        for (const DoctorNote &n : found) {
            report(o, n);
            portBlocked = portBlocked || n.blocks;
        }
        // Only blocking notes hold this line back: a port with one note that does not block prints
        // that note and then the clear line.
        if (!portBlocked) {
            const std::string name = comms::PortDisplayName(port);
            report(o, port, "clear", false, texts::Tr(texts::kDoctorPortClear, {name}),
                   texts::English(texts::kDoctorPortClear, {name}));
        }
        blocked = blocked || portBlocked;
    }
    std::fflush(stdout);
    // One blocking note, on the machine or on any port, is enough: two clear ports and a blocked
    // one give kDiffers.
    return blocked ? kDiffers : kOk;
#endif
}

} // namespace cli
