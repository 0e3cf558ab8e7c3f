// SPDX-License-Identifier: MIT
#include "SerialLink.h"

#include "CommandSet.h"
#include "PortErrors.h"
#include "PortFactory.h"
#include "PortNames.h"
#include "ReplyDeadline.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace comms {

Link::Link(LinkSink &sink) : owned_(CreatePort({})), port_(owned_.get()), sink_(&sink) {}

Link::~Link() = default;

PortError Link::OpenPort(int portNumber, int baud)
{
    return OpenDevice(DeviceForPort(portNumber), baud);
}

void Link::AddObserver(LinkObserver &observer)
{
    observers_.push_back(&observer);
}

void Link::RemoveObserver(LinkObserver &observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

PortError Link::OpenDevice(const std::string &device, int baud)
{
    portName_ = device;
    baud_ = baud;
    if (owned_) {
        owned_->close();
        owned_ = CreatePort(device);
        port_ = owned_.get();
        port_->setEventWait(wait_);
    }
    const PortError code = port_->open(device, baud);
    if (code != kPortOk) {
        const PortAddressScope naming(portName_);
        sink_->portError(code);
        return code;
    }
    port_->flushInput();
    port_->flushOutput();
    return kPortOk;
}

void Link::CloseCom()
{
    port_->close();
}

int Link::WritePort(const char *bytes, int length)
{
    writeFailureReported_ = false;
    port_->setTimeout(timing_.writeTimeout);
    port_->flushInput(); // what is left of an earlier reply
    port_->flushOutput();
    sink_->letEventsRun();
    // The meter wants this pause between its reply and our next command.
    // Behind a device server the network may bunch bytes up, but the pause
    // still holds at the meter's end: it starts only after the previous
    // reply has reached us (or its wait ended), so the meter sent that reply
    // at least this long before our command can reach it.  Each command then
    // leaves in one write with Nagle off, never held back to join another.
    if (wait_)
        wait_->waitFor(timing_.preWritePause, [] { return false; });
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(timing_.preWritePause));
    commandSent_ = std::chrono::steady_clock::now();
    const int written = port_->write(bytes, length);
    for (LinkObserver *o : observers_)
        o->sent(portName_, bytes, length, written == length);
    if (written != length) {
        const PortAddressScope naming(portName_);
        sink_->restoreCursor();
        sink_->portError(port_->lastError() != kPortOk ? port_->lastError() : kPortIoError);
        writeFailureReported_ = true;
    }
    return written;
}

int Link::SendCommand(int number, float argument)
{
    const std::string text = EncodeCommand(number, argument);
    if (text.empty())
        return 0;
    const int length = static_cast<int>(text.size());
    return WritePort(text.data(), length) == length ? 1 : 0;
}

int Link::ReadFrame(int max)
{
    const double bound = timing_.replyTimeout > 0 ? timing_.replyTimeout : WholeReplyBound(baud_);
    const auto start = commandSent_.value_or(std::chrono::steady_clock::now());
    commandSent_.reset();
    BoundedReply bounded(
        *port_, timing_.readTimeout,
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(bound)));
    FrameResult frame = comms::ReadFrame(bounded, reply_, max);
    if (frame.error != 0)
        frame.error = port_->explainReplyFailure(frame.error);
    const PortAddressScope naming(portName_);
    for (LinkObserver *o : observers_) {
        if (frame.error == 0)
            o->received(portName_, reply_.data(), frame.length);
        else
            o->failed(portName_, frame.error);
    }
    lastReplyEmpty_ = frame.error == 0 && frame.length == 0;
    // One fault, one report: after a failed write the read is bound to fail too.
    if (frame.error != 0 && !writeFailureReported_)
        sink_->portError(frame.error);
    writeFailureReported_ = false;
    return frame.length;
}

bool Link::ReadReply()
{
    return ReadFrame(kFrameLimit) > 0;
}

} // namespace comms
