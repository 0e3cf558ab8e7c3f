// SPDX-License-Identifier: MIT
// What the system knows of the device behind a port number, for the port
// selector: present or not, may the user open it, and what it is.
#pragma once

#include <QList>
#include <QSerialPortInfo>

#include <string>

namespace comms {

struct PortPresence {
    std::string device;      // empty: no device stands for the number
    bool present = false;    // the device node exists
    bool accessible = false; // the user may open it for reading and writing
    std::string description; // from the system's serial port list
    std::string maker;
    std::string serialNumber;
    std::string stableName; // /dev/serial/by-id name, where there is one
};

// The system's serial port list, asked once for a whole list of numbers:
// asking takes a good part of a second on some machines.
class PortSurvey {
public:
    PortSurvey();
    PortPresence describe(int portNumber) const;

private:
    QList<QSerialPortInfo> ports_;
};

// "COM17  /dev/ttyUSB0  FT232R USB UART, FTDI, no. A1B2 (usb-FTDI_...)",
// or with "(absent)" or "(no permission: join the dialout group)".
std::string PortLabel(int portNumber, const PortPresence &port);

} // namespace comms
