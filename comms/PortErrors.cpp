#include "PortErrors.h"

#include "NetworkAddress.h"

#include "texts/UserTexts.h"

namespace comms {

namespace {

thread_local const std::string *reportedAddress = nullptr;

// The texts of a port behind a device server; empty for other codes.
std::string networkText(int code, const std::string *address)
{
    using namespace texts;
    const bool named = address && !address->empty();
    const std::string server = named ? Tr(kPortServerAt, {ShownAddress(*address)}) : Tr(kPortServer);
    switch (code) {
    case kPortBadAddress: return named ? Tr(kPortBadAddressAt, {ShownAddress(*address)}) : Tr(kPortBadAddressText);
    case kPortNetRefused: return Tr(kPortNetRefusedText, {server});
    case kPortNetNoRoute: return Tr(kPortNetNoRouteText, {server});
    case kPortNetHostNotFound: return Tr(kPortNetHostNotFoundText, {server});
    case kPortNetConnectTimeout: return Tr(kPortNetConnectTimeoutText, {server});
    case kPortNetClosed: return Tr(kPortNetClosedText, {server});
    case kPortNetTurnedAway: return Tr(kPortNetTurnedAwayText, {server});
    case kPortNoComPortOption: return Tr(kPortNoComPortOptionText, {server});
    case kPortNetSettings: return Tr(kPortNetSettingsText, {server});
    case kPortLineOverrun: return Tr(kPortLineOverrunText, {server});
    case kPortLineParity: return Tr(kPortLineParityText, {server});
    case kPortLineFraming: return Tr(kPortLineFramingText, {server});
    case kPortLineBreak: return Tr(kPortLineBreakText, {server});
    case kPortNetError: return Tr(kPortNetErrorText, {server});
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
    using namespace texts;
    switch (code) {
    case kPortOk: return Tr(kPortOkText);
    case kPortUnknownError: return Tr(kPortUnknownErrorText);
    case kPortNoDevice: return Tr(kPortNoDeviceText);
    case kPortNotOpen: return Tr(kPortNotOpenText);
    case kPortIoError: return Tr(kPortIoErrorText);
    case kPortCannotOpen: return Tr(kPortCannotOpenText);
    case kPortBadBaudRate: return Tr(kPortBadBaudRateText);
    case kPortAccessDenied: return Tr(kPortAccessDeniedText);
    case kPortBusy: return Tr(kPortBusyText);
    case kPortHungUp: return Tr(kPortHungUpText);
    case kPortWriteTimeout: return Tr(kPortWriteTimeoutText);
    case kPortTimeout: return Tr(kPortTimeoutText);
    case kPortNoFrame: return Tr(kPortNoFrameText);
    default: return Tr(kPortOtherErrorText, {std::to_string(code)});
    }
}

} // namespace comms
