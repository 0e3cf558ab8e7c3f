// SPDX-License-Identifier: MIT
// The link's errors wait for the meter's report, so each is printed once.
#pragma once

#include "Message.h"

#include "comms/PortErrors.h"
#include "comms/SerialLink.h"
#include "texts/UserTexts.h"

namespace cli {

class KeepingSink : public comms::LinkSink {
public:
    void portError(comms::PortError code) override
    {
        if (first_.empty()) {
            first_.text = comms::PortErrorText(code);
            first_.english = comms::PortErrorText(code, texts::English);
        }
    }
    void clear() { first_ = {}; }
    // Why the last exchange failed: the link's words, or the one failure
    // the link reports no error for.
    Message why() const { return first_.empty() ? Say(texts::kEmptyReply) : first_; }

private:
    Message first_;
};

} // namespace cli
