// SPDX-License-Identifier: MIT
#include "Doctor.h"

#include "comms/NetworkAddress.h"
#include "comms/PortDoctor.h"
#include "comms/PortNames.h"
#include "texts/DoctorTexts.h"

#include <cstdio>
#include <cstdlib>

namespace cli {

namespace {

using comms::DoctorFinding;
using comms::DoctorNote;

// The udev rule that keeps ModemManager off an adapter.
std::string modemManagerRule(const DoctorNote &n)
{
    const std::string &vendor = n.details[0], &product = n.details[1];
    if (vendor.empty())
        return "KERNEL==\"ttyACM*\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
    return "ATTRS{idVendor}==\"" + vendor + "\", ATTRS{idProduct}==\"" + product + "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
}

std::string words(const DoctorNote &n)
{
    using namespace texts;
    const std::string port = comms::PortDisplayName(n.device);
    const auto &d = n.details;
    switch (n.finding) {
    case DoctorFinding::NoSuchDevice: return Tr(kDoctorNoSuchDevice, {port});
    case DoctorFinding::NotSerial: return Tr(kDoctorNotSerial, {port});
    case DoctorFinding::NotInGroup: return Tr(kDoctorNotInGroup, {port, d[0], d[1]});
    case DoctorFinding::GroupNotActive: return Tr(kDoctorGroupNotActive, {port, d[0], d[1]});
    case DoctorFinding::NoAccess: return Tr(kDoctorNoAccess, {port, d[0], port.substr(port.rfind('/') + 1)});
    case DoctorFinding::HeldBy: return Tr(kDoctorHeldBy, {port, d[0].empty() ? "?" : d[0], d[1]});
    case DoctorFinding::StaleLock: return Tr(kDoctorStaleLock, {port, d[0]});
    case DoctorFinding::Brltty: return d[1].empty() ? Tr(kDoctorBrlttyRuns, {d[0]}) : Tr(kDoctorBrltty, {d[0], d[1]});
    case DoctorFinding::ModemManager: return Tr(kDoctorModemManager, {port, modemManagerRule(n)});
    case DoctorFinding::LatencyTimer: return Tr(kDoctorLatency, {port, d[0], d[1]});
    case DoctorFinding::UnstableName: return Tr(kDoctorUnstableName, {port, d[0]});
    case DoctorFinding::NoPortFound: return Tr(kDoctorNoPort);
    }
    return {};
}

} // namespace

int RunDoctor(const Options &o)
{
#ifndef __linux__
    (void)o;
    std::fprintf(stderr, "%s\n", texts::Tr(texts::kDoctorNeedsLinux).c_str());
    return kBadInput;
#else
    const char *root = std::getenv(kDoctorRootVariable);
    const comms::SystemTree tree(root && *root ? root : "/");
    std::vector<std::string> ports = o.ports;
    if (ports.empty())
        ports = comms::FindSerialPorts(tree);

    std::vector<DoctorNote> notes = comms::ExamineMachine(tree);
    if (ports.empty())
        notes.push_back({DoctorFinding::NoPortFound, {}, {}, true});
    bool blocked = false;
    for (const DoctorNote &n : notes) {
        std::printf("%s\n", words(n).c_str());
        blocked = blocked || n.blocks;
    }
    for (const std::string &port : ports) {
        if (comms::HasScheme(port)) {
            std::printf("%s\n", texts::Tr(texts::kDoctorNetworkPort, {comms::PortDisplayName(port)}).c_str());
            continue;
        }
        const std::vector<DoctorNote> found = comms::ExaminePort(port, tree);
        bool portBlocked = false;
        for (const DoctorNote &n : found) {
            std::printf("%s\n", words(n).c_str());
            portBlocked = portBlocked || n.blocks;
        }
        if (!portBlocked)
            std::printf("%s\n", texts::Tr(texts::kDoctorPortClear, {comms::PortDisplayName(port)}).c_str());
        blocked = blocked || portBlocked;
    }
    std::fflush(stdout);
    return blocked ? kDiffers : kOk;
#endif
}

} // namespace cli
