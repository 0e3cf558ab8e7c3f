// The command line's arguments.
#pragma once

#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// Exit statuses.
enum Status {
    kOk = 0,
    kDiffers = 1,      // the meter's settings differ from the file
    kBadInput = 2,     // a bad file or bad arguments; no meter was touched
    kIncomplete = 3,   // the meter answered, but not with everything asked for
    kNoReply = 4,      // no reply, or the port failed
};

struct Options {
    std::vector<std::string> ports;
    int baud = 9600;
    bool json = false;
    std::string command;
    std::string file;     // write, diff; read -o
    int seconds = -1;     // talk
    bool yes = false;     // defaults
};

// kOk, or kBadInput after saying what is wrong on `errors` (nothing when null).
int ParseArguments(const QStringList &args, Options *o, std::FILE *errors = stderr);

} // namespace cli
