// SPDX-License-Identifier: MIT
#include "SentCommands.h"

namespace comms {

// Keeps a copy of each write the link reports, even an incomplete one; the link must outlive this
// object.
SentCommands::SentCommands(Link &link) : link_(link)
{
    link_.AddObserver(*this);
}

SentCommands::~SentCommands()
{
    link_.RemoveObserver(*this);
}

void SentCommands::sent(const std::string &, const char *bytes, int length, bool)
{
    std::string command(bytes, static_cast<size_t>(length));
    // Only one trailing carriage return goes; an empty write is still recorded.
    if (!command.empty() && command.back() == '\r')
        command.pop_back();
    commands_.push_back(std::move(command));
}

} // namespace comms
