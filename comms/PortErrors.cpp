#include "PortErrors.h"

namespace comms {

std::string PortErrorText(int code)
{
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
