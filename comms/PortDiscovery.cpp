// SPDX-License-Identifier: MIT
#include "PortDiscovery.h"

#include "DeviceNode.h"
#include "NetworkAddress.h"
#include "PortNames.h"
#include "StableNames.h"

#include "texts/CoreReasonTexts.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace comms {

// Gathers what can be told of a numbered port and turns it into one line for display. The
// constructor takes a snapshot of the system's serial port list; describe looks up the number's
// device, asks the file system about it afresh and matches it against that snapshot. PortLabel
// then words the result, with the flags deciding how much is shown.
PortSurvey::PortSurvey() : ports_(QSerialPortInfo::availablePorts()) {}

PortPresence PortSurvey::describe(int portNumber) const
{
    PortPresence p;
    p.device = DeviceForPort(portNumber);
    if (p.device.empty())
        return p;
    if (const NetworkScheme scheme = SchemeOf(p.device); scheme != NetworkScheme::None) {
        // Nothing to look at on this machine: the connection tells.
        p.present = p.accessible = true;
        p.description = texts::Tr(scheme == NetworkScheme::Rfc2217 ? texts::kPortDescRfc2217 : texts::kPortDescRawTcp);
        return p;
    }
    const QString device = QString::fromStdString(p.device);
    p.present = QFileInfo::exists(device);
    p.accessible = p.present && MayReadAndWrite(p.device);
    // Lets a link match the port it leads to. The path is empty when the file is missing, and must
    // not count as a match then.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    for (const QSerialPortInfo &info : ports_) {
        if (info.systemLocation() == device || (!canonical.isEmpty() && info.systemLocation() == canonical)) {
            p.description = info.description().toStdString();
            p.maker = info.manufacturer().toStdString();
            p.serialNumber = info.serialNumber().toStdString();
        }
    }
    if (p.present) {
        const std::string link = StableDeviceName(p.device);
        p.stableName = link.substr(link.rfind('/') + 1);
    }
    return p;
}

std::string PortLabel(int portNumber, const PortPresence &port)
{
    std::string label = "COM" + std::to_string(portNumber);
    if (port.device.empty())
        return texts::Tr(texts::kPortLabelNoDevice, {label});
    label += "  " + port.device;
    if (!port.present)
        return texts::Tr(texts::kPortLabelAbsent, {label});
    // Unlike the two cases above this one goes on, so a port without permission still shows what
    // it is.
    if (!port.accessible)
        label = texts::Tr(texts::kPortLabelNoPermission, {label});
    std::string about = port.description;
    // Comparing addresses tells the serial number, which gets its own wording, from the maker.
    // Without a description the first extra gets no leading comma.
    for (const std::string *extra : {&port.maker, &port.serialNumber})
        if (!extra->empty())
            about += (about.empty() ? "" : ", ") +
                     (extra == &port.serialNumber ? texts::Tr(texts::kPortLabelSerialNumber, {*extra}) : *extra);
    if (!about.empty())
        label += "  " + about;
    if (!port.stableName.empty())
        label += "  (" + port.stableName + ")";
    return label;
}

} // namespace comms
