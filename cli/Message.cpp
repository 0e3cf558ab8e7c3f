// SPDX-License-Identifier: MIT
#include "Message.h"

#include <vector>

namespace cli {

// Splits every argument into its two languages, so the English text is filled from English
// arguments only and never mixes in translated ones.
Message Say(texts::UserText text, std::initializer_list<Message> args)
{
    std::vector<std::string> said, english;
    for (const Message &a : args) {
        said.push_back(a.text);
        english.push_back(a.english);
    }
    Message m;
    m.text = texts::Tr(text, said);
    m.english = texts::English(text, english);
    return m;
}

} // namespace cli
