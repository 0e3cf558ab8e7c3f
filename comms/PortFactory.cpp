#include "PortFactory.h"

#include "QtSerialPort.h"

namespace comms {

Transport TransportOf(const std::string & /*address*/)
{
    return Transport::Local;
}

std::unique_ptr<SerialPort> CreatePort(const std::string &address)
{
    switch (TransportOf(address)) {
    case Transport::Local: return std::make_unique<QtSerialPort>();
    }
    return std::make_unique<QtSerialPort>();
}

} // namespace comms
