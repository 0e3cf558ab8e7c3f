// SPDX-License-Identifier: MIT
// The one connection to the meter: open, write one command, read one framed
// reply into the reply buffer.  Each exchange runs to its end on the
// caller's thread; there is no queue, retry or background reader.
#pragma once

#include "EventWait.h"
#include "FrameReader.h"
#include "LinkObserver.h"
#include "PortErrors.h"
#include "ReplyBuffer.h"
#include "SerialPort.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace comms {

// Where the link reports.  The window shows a popup and the status line;
// a command-line tool prints.
class LinkSink {
public:
    virtual ~LinkSink() = default;
    // A port error: the code's text goes to the user (PortErrorText).
    virtual void portError(PortError code) = 0;
    // Pending user-interface events may run here, before each write.
    virtual void letEventsRun() {}
    // A failed write puts the ordinary pointer back.
    virtual void restoreCursor() {}
};

// Fixed by the protocol; only tests shorten the read time-outs.
struct LinkTiming {
    double writeTimeout = 0.05;  // seconds, set before every write
    double preWritePause = 0.02; // between the queue flushes and the write
    double readTimeout = 5.0;    // bounds the wait for each single byte
    // Bounds the whole reply, counted from the command's write; 0: the
    // bound for the open port's baud rate (WholeReplyBound).
    double replyTimeout = 0;
};

constexpr int kFrameLimit = kReplySize; // bytes after the "%", carriage return included

class Link {
public:
    // A link that opens each address on the port its transport needs
    // (CreatePort): the program's links.
    explicit Link(LinkSink &sink);
    // A link on a port of the caller's own (tests of the frame reader).
    Link(SerialPort &port, LinkSink &sink) : port_(&port), sink_(&sink) {}
    ~Link();
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    void SetSink(LinkSink &sink) { sink_ = &sink; }
    // Observers hear every write and every reply or failure, in order.
    void AddObserver(LinkObserver &observer);
    void RemoveObserver(LinkObserver &observer);
    // The device last opened ("" before any open).
    const std::string &PortName() const { return portName_; }
    // The pause before each command and the waits for reply bytes run
    // through `wait` from now on (nullptr: they block the thread).
    void SetEventWait(EventWait *wait)
    {
        wait_ = wait;
        port_->setEventWait(wait);
    }
    LinkTiming &Timing() { return timing_; }

    // Opens port number `portNumber` (see DeviceForPort) at `baud` and
    // flushes both queues.  kPortOk or the failure, reported to the sink.
    [[nodiscard]] PortError OpenPort(int portNumber, int baud);
    // The same for a port named by its address.
    [[nodiscard]] PortError OpenDevice(const std::string &device, int baud);
    void CloseCom();

    // Flushes both queues, lets events run, pauses, writes.  The count
    // written; a short count has been reported to the sink.
    [[nodiscard]] int WritePort(const char *bytes, int length);
    // Encodes and writes one command; 1 when all of it went out, else 0.  A
    // failed write has been reported, and the ReadReply that follows it in
    // the exchange fails quietly: callers that always read next may ignore
    // this result, and say so.
    [[nodiscard]] int SendCommand(int number, float argument);
    // One frame into the reply buffer: the body length, or 0 / a negative code.
    [[nodiscard]] int ReadFrame(int max);
    // True when a frame with a non-empty body arrived.
    [[nodiscard]] bool ReadReply();
    // True when the last frame read came whole but with an empty body: the
    // meter answered, but said nothing.
    bool LastReplyEmpty() const { return lastReplyEmpty_; }

    const ReplyBuffer &Reply() const { return reply_; }

private:
    std::unique_ptr<SerialPort> owned_; // set when the link makes its own ports
    SerialPort *port_;
    LinkSink *sink_;
    EventWait *wait_ = nullptr;
    LinkTiming timing_;
    ReplyBuffer reply_{};
    std::string portName_;
    int baud_ = 0;
    // When the last command was written: its reply's bound counts from here.
    std::optional<std::chrono::steady_clock::time_point> commandSent_;
    std::vector<LinkObserver *> observers_;
    bool lastReplyEmpty_ = false;
    // A write that failed has told the user; the read that follows in the
    // same exchange fails for the same cause and says nothing more.
    bool writeFailureReported_ = false;
};

} // namespace comms
