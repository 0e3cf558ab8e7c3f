// SPDX-License-Identifier: MIT
// A message for people in their language, with its English source beside
// it for what programs read (JSON), both filled from the same catalogue
// entry and the same arguments.
#pragma once

#include "texts/UserTexts.h"

#include <QString>

#include <initializer_list>
#include <string>

namespace cli {

struct Message {
    std::string text;    // in the user's language
    std::string english; // the catalogue's source

    Message() = default;
    // Words that are the same in every language: names, numbers, or a
    // reason that comes from elsewhere already worded.
    Message(const std::string &same) : text(same), english(same) {}
    Message(const char *same) : text(same), english(same) {}
    Message(const QString &same) : text(same.toStdString()), english(text) {}

    bool empty() const { return text.empty(); }
    // Each side with `more` after it.
    Message operator+(const Message &more) const;
};

inline Message Message::operator+(const Message &more) const
{
    Message m;
    m.text = text + more.text;
    m.english = english + more.english;
    return m;
}

// The catalogue's text with %1, %2 ... filled, each argument in its
// language.
Message Say(texts::UserText text, std::initializer_list<Message> args = {});

} // namespace cli
