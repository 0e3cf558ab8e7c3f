// SPDX-License-Identifier: MIT
#include "Report.h"

#include "comms/PortNames.h"
#include "texts/CommandLineTexts.h"

#include <algorithm>

namespace cli {

Report::Report(const std::string &port, const std::string &command) : port_(port)
{
    // The JSON carries the display name, while port() keeps returning the text that was passed in.
    json_["port"] = QString::fromStdString(comms::PortDisplayName(port));
    json_["command"] = QString::fromStdString(command);
}

void Report::say(const std::string &line)
{
    lines_.push_back(line);
}

void Report::set(const char *key, const QJsonValue &value)
{
    json_[QLatin1String(key)] = value;
}

void Report::fail(int status, const Message &message)
{
    // Every failure has words, whoever forgot them.
    const Message words = message.empty() ? Say(texts::kCliNoReason) : message;
    lines_.push_back(texts::Tr(texts::kCliErrorLine, {words.text}));
    failures_.push_back(lines_.back());
    // Two failures "a" and "b" read "a; b" here, but stay separate entries in failures_.
    error_ = error_.empty() ? words : error_ + Message("; ") + words;
    raise(status);
}

void Report::raise(int status)
{
    // The status can only rise: raise(4) followed by raise(3) leaves 4.
    status_ = std::max(status_, status);
}

QJsonObject Report::json() const
{
    // Works on a copy, so it can be called between failures. Status and error are added last and
    // replace anything stored with set under those keys; "error" is absent when nothing failed.
    QJsonObject o = json_;
    o["status"] = status_;
    if (!error_.empty())
        o["error"] = QString::fromStdString(error_.english);
    return o;
}

} // namespace cli
