// SPDX-License-Identifier: MIT
// The commands one operation sends, as they went on the wire (without the
// carriage return), for its record in the history.  Listens to the link
// for as long as it lives.
#pragma once

#include "LinkObserver.h"
#include "SerialLink.h"

#include <string>
#include <vector>

namespace comms {

class SentCommands final : public LinkObserver {
public:
    explicit SentCommands(Link &link);
    ~SentCommands() override;
    SentCommands(const SentCommands &) = delete;
    SentCommands &operator=(const SentCommands &) = delete;

    const std::vector<std::string> &commands() const { return commands_; }

    void sent(const std::string &port, const char *bytes, int length, bool complete) override;
    void received(const std::string &, const unsigned char *, int) override {}
    void failed(const std::string &, PortError) override {}

private:
    Link &link_;
    std::vector<std::string> commands_;
};

} // namespace comms
