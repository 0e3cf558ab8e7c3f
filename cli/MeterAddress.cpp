// SPDX-License-Identifier: MIT
#include "MeterAddress.h"

#include "comms/PortNames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace cli {

// Turns COM1 to COM255, in any case, into a device path and gives an empty string for other COM
// numbers such as COM0. Other text is passed on as the device.
std::string DeviceForAddress(const QString &address)
{
    static const QRegularExpression com("^COM([0-9]{1,3})$", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(address.trimmed());
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        return n >= 1 && n <= 255 ? comms::DeviceForPort(n) : std::string();
    }
    return address.toStdString();
}

QString SameMeterKey(const QString &device)
{
    // canonicalFilePath is empty for a path that does not exist, so the name itself serves as the
    // key.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

} // namespace cli
