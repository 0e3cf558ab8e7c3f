#include "PortErrors.h"

#include "NetworkAddress.h"

namespace comms {

namespace {

thread_local const std::string *reportedAddress = nullptr;

// The texts of a port behind a device server; empty for other codes.
std::string networkText(int code, const std::string *address)
{
    const std::string server = address && !address->empty() ? "The device server at " + ShownAddress(*address)
                                                            : std::string("The device server");
    switch (code) {
    case kPortBadAddress:
        return (address && !address->empty() ? "The address " + ShownAddress(*address) : std::string("The address")) +
               " is not one this program can use: write rfc2217://HOST:PORT or socket://HOST:PORT.";
    case kPortNetRefused: return server + " refused the connection: is it running, and is this its port?";
    case kPortNetNoRoute: return server + " cannot be reached: no route to its host.";
    case kPortNetHostNotFound: return server + " cannot be reached: its host name is not known.";
    case kPortNetConnectTimeout: return server + " did not answer within 5 s.";
    case kPortNetClosed: return server + " closed the connection.";
    case kPortNetTurnedAway: return server + " closed the connection at once: another client may be using its port.";
    case kPortNoComPortOption:
        return server + " does not offer RFC 2217 port control; if it passes the data as it is, " +
               "name the port socket://HOST:PORT.";
    case kPortNetSettings:
        return server + " did not take the line settings (the baud rate, 8 data bits, no parity, 1 stop bit).";
    case kPortLineOverrun: return server + " reports an overrun on its serial line.";
    case kPortLineParity: return server + " reports a parity error on its serial line.";
    case kPortLineFraming: return server + " reports a framing error on its serial line.";
    case kPortLineBreak: return server + " reports a break on its serial line.";
    case kPortNetError: return server + ": network error on the connection.";
    default: return {};
    }
}

} // namespace

PortAddressScope::PortAddressScope(const std::string &address) : previous_(reportedAddress)
{
    reportedAddress = &address;
}

PortAddressScope::~PortAddressScope()
{
    reportedAddress = previous_;
}

std::string PortErrorText(int code, const std::string &address)
{
    const PortAddressScope scope(address);
    return PortErrorText(code);
}

std::string PortErrorText(int code)
{
    if (std::string text = networkText(code, reportedAddress); !text.empty())
        return text;
    switch (code) {
    case kPortOk: return "No error.";
    case kPortUnknownError: return "Unknown serial port error.";
    case kPortNoDevice:
        return "The serial port does not exist: no device stands for this port number, or it was unplugged.";
    case kPortNotOpen: return "The serial port is not open.";
    case kPortIoError: return "Input/output error on the serial port.";
    case kPortCannotOpen: return "The serial port cannot be opened.";
    case kPortBadBaudRate: return "The serial port does not support this baud rate.";
    case kPortAccessDenied:
        return "Permission denied on the serial port. Add your user to the 'dialout' group "
               "(sudo usermod -aG dialout $USER), then log out and in again.";
    case kPortBusy: return "The serial port is in use by another program.";
    case kPortHungUp: return "The serial port was disconnected while in use.";
    case kPortWriteTimeout: return "Timeout while writing to the serial port.";
    case kPortTimeout: return "Timeout: the meter did not answer in time.";
    case kPortNoFrame: return "No frame start or end received from the meter.";
    default: return "Serial port error " + std::to_string(code) + ".";
    }
}

} // namespace comms
