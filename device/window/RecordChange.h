// SPDX-License-Identifier: MIT
// The window's records in the history of changes: the port, the detected
// meter, what the operation was about to send, what it sent and what the
// status line said at its end.  They need the connection and the panels
// (the status line), nothing else of the session.
#pragma once

#include "shell/Panels.h"

#include "comms/SentCommands.h"
#include "device/MeterConnection.h"
#include "device/SettingsCompare.h"
#include "files/ChangeHistory.h"

#include <string>
#include <vector>

namespace device::window {

// One operation that changes the meter, recorded before and after.  Made
// just before its first command: the started record (with `toSend`, the
// commands about to go out) is appended and synced, and from then on the
// commands sent are collected.  finish() appends the outcome: what went
// out and the status line; an operation left without finish() is finished
// when this ends.  A record that cannot be written says why on the status
// line, once, after the operation's outcome.
class ChangeRecording {
public:
    ChangeRecording(const shell::Panels &panels, MeterConnection &connection, const char *operation,
                    std::vector<std::string> toSend);
    ~ChangeRecording();
    ChangeRecording(const ChangeRecording &) = delete;
    ChangeRecording &operator=(const ChangeRecording &) = delete;

    void finish(std::vector<FieldValues> values = {});
    const std::vector<std::string> &sent() const { return sent_.commands(); }

private:
    const shell::Panels &panels_;
    const MeterConnection &connection_;
    files::RecordedOperation operation_;
    comms::SentCommands sent_;
};

// One record of an operation that has run (no started record before it).
// Nothing is recorded when the operation sent nothing (cancelled, or no
// meter found).
void RecordChange(const shell::Panels &panels, const MeterConnection &connection, const char *operation,
                  const comms::SentCommands &sent, std::vector<FieldValues> values = {});

} // namespace device::window
