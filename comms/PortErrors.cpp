// SPDX-License-Identifier: MIT
#include "PortErrors.h"

#include "NetworkAddress.h"
#include "PortNames.h"

#include "texts/UserTexts.h"

namespace comms {

namespace {

// Points at the caller's string, not at a copy, and each thread has its own. Null means that no
// address is being reported for.
thread_local const std::string *reportedAddress = nullptr;

// The texts of a port behind a device server; empty for other codes.
std::string networkText(int code, const std::string *address, texts::Say say)
{
    using namespace texts;
    const bool named = address && !address->empty();
    // Worded before the code is looked at, so the cases below share one phrase for the server,
    // with or without its address.
    const std::string server = named ? say(kPortServerAt, {ShownAddress(*address)}) : say(kPortServer, {});
    switch (code) {
    case kPortBadAddress:
        // A bad address gets a text of its own, with the address put in directly and not through
        // the server phrase.
        return named ? say(kPortBadAddressAt, {ShownAddress(*address)}) : say(kPortBadAddressText, {});
    case kPortNetRefused: return say(kPortNetRefusedText, {server});
    case kPortNetNoRoute: return say(kPortNetNoRouteText, {server});
    case kPortNetHostNotFound: return say(kPortNetHostNotFoundText, {server});
    case kPortNetConnectTimeout: return say(kPortNetConnectTimeoutText, {server});
    case kPortNetClosed: return say(kPortNetClosedText, {server});
    case kPortNetTurnedAway: return say(kPortNetTurnedAwayText, {server});
    case kPortNoComPortOption: return say(kPortNoComPortOptionText, {server});
    case kPortNetSettings: return say(kPortNetSettingsText, {server});
    case kPortLineOverrun: return say(kPortLineOverrunText, {server});
    case kPortLineParity: return say(kPortLineParityText, {server});
    case kPortLineFraming: return say(kPortLineFramingText, {server});
    case kPortLineBreak: return say(kPortLineBreakText, {server});
    case kPortNetError: return say(kPortNetErrorText, {server});
    case kPortTelnetOnSocket: return say(kPortTelnetOnSocketText, {server});
    // The empty string tells PortErrorText to go on to its own switch.
    default: return {};
    }
}

} // namespace

// The old pointer is saved before the body replaces it, so scopes can nest. The string must
// outlive the scope, because only its address is kept.
PortAddressScope::PortAddressScope(const std::string &address) : previous_(reportedAddress)
{
    reportedAddress = &address;
}

PortAddressScope::~PortAddressScope()
{
    // Brings back the address of the enclosing scope, or null for the outermost. Scopes on a
    // thread must therefore end in the reverse order of their start.
    reportedAddress = previous_;
}

std::string PortErrorText(int code, const std::string &address)
{
    // The scope lasts until the text has been built, then the thread's former address returns. The
    // call below takes the other overload, with its default wording.
    const PortAddressScope scope(address);
    return PortErrorText(code);
}

std::string PortErrorText(int code, texts::Say say)
{
    // Network codes are tried first. An empty result means the code is not one of them, and the
    // switch below words it.
    if (std::string text = networkText(code, reportedAddress, say); !text.empty())
        return text;
    using namespace texts;
    switch (code) {
    case kPortOk: return say(kPortOkText, {});
    case kPortUnknownError: return say(kPortUnknownErrorText, {});
    case kPortNoDevice: return say(kPortNoDeviceText, {});
    case kPortNotOpen: return say(kPortNotOpenText, {});
    case kPortIoError: return say(kPortIoErrorText, {});
    case kPortCannotOpen: return say(kPortCannotOpenText, {});
    case kPortBadBaudRate: return say(kPortBadBaudRateText, {});
    // The doctor finds what stands behind these two on this machine.
    case kPortAccessDenied: return say(kPortAccessDeniedText, {}) + " " + say(kPortDoctorHint, {});
    case kPortBusy: return say(kPortBusyText, {}) + " " + say(kPortDoctorHint, {});
    case kPortHungUp: return say(kPortHungUpText, {});
    case kPortNotSerial:
        // The name is a device path that may hold bytes outside UTF-8, so it goes through
        // PortDisplayName, which writes such bytes as \xHH.
        return reportedAddress && !reportedAddress->empty() ? say(kPortNotSerialAt, {PortDisplayName(*reportedAddress)})
                                                            : say(kPortNotSerialText, {});
    case kPortWriteTimeout: return say(kPortWriteTimeoutText, {});
    case kPortTimeout: return say(kPortTimeoutText, {});
    case kPortNoFrame: return say(kPortNoFrameText, {});
    // A code without a text of its own is shown by its number, so an unlisted -50 appears as
    // "-50".
    default: return say(kPortOtherErrorText, {std::to_string(code)});
    }
}

} // namespace comms
