// SPDX-License-Identifier: MIT
// What one meter's run gives: the lines printed for people and the JSON
// object printed for scripts, built side by side, and its exit status.
#pragma once

#include "Message.h"

#include <QJsonObject>

#include <string>
#include <vector>

namespace cli {

class Report {
public:
    Report(const std::string &port, const std::string &command);

    // A line of the text block.
    void say(const std::string &line);
    void set(const char *key, const QJsonValue &value);
    // A failure: "error: " and the message in the text, "error" in JSON
    // in English (several are joined), and the status when it is higher.
    void fail(int status, const Message &message);
    void raise(int status);

    const std::string &port() const { return port_; }
    int status() const { return status_; }
    const std::vector<std::string> &lines() const { return lines_; }
    // The lines `fail` added.
    const std::vector<std::string> &failures() const { return failures_; }
    // The failures' words, joined.
    const Message &error() const { return error_; }
    // Port, command, status and everything set.
    QJsonObject json() const;

private:
    std::string port_;
    QJsonObject json_;
    std::vector<std::string> lines_;
    std::vector<std::string> failures_;
    Message error_;
    int status_ = 0;
};

} // namespace cli
