// SPDX-License-Identifier: MIT
#include "PortFactory.h"

#include "NetworkAddress.h"
#include "QtSerialPort.h"
#include "Rfc2217Port.h"
#include "TcpPort.h"

namespace comms {

Transport TransportOf(const std::string &address)
{
    switch (SchemeOf(address)) {
    case NetworkScheme::Rfc2217: return Transport::Rfc2217;
    case NetworkScheme::Socket: return Transport::Tcp;
    case NetworkScheme::None: break;
    }
    // Whatever has no network scheme known here counts as a local device. QtSerialPort::open then
    // refuses a name that still carries a scheme, with kPortBadAddress.
    return Transport::Local;
}

std::unique_ptr<SerialPort> CreatePort(const std::string &address)
{
    switch (TransportOf(address)) {
    case Transport::Local: return std::make_unique<QtSerialPort>();
    case Transport::Rfc2217: return std::make_unique<Rfc2217Port>();
    case Transport::Tcp: return std::make_unique<TcpPort>();
    }
    // Reached only by a value outside the enumerators; the function must still return a port.
    return std::make_unique<QtSerialPort>();
}

} // namespace comms
