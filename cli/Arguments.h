// SPDX-License-Identifier: MIT
// The command line's arguments.
#pragma once

#include "ExitStatus.h"
#include "Message.h"

#include <QCommandLineParser>
#include <QStringList>

#include <string>
#include <vector>

namespace cli {

struct Command;

struct Options {
    std::vector<std::string> ports; // in the order given
    int baud = 9600;
    int jobs = 0; // meters served at once; 0: all
    bool json = false;
    bool help = false;
    bool version = false;
    const Command *command = nullptr; // the row of the command table the words name
    std::string file;                 // write, diff; read -o
    int seconds = -1;                 // talk
    bool yes = false;                 // defaults
    bool all = false;                 // write: the type and the talk interval too
    // fleet apply|audit|backup MANIFEST [DIR]
    std::string manifest;
    std::string dir;     // fleet backup
    bool dryRun = false; // fleet apply
    std::string csv;     // fleet audit
    std::string pdf;     // fleet audit
    std::string key;     // history verify --key: a public key, or a file holding one
    std::string head;    // history verify --head: a line's SHA-256
};

// kOk, or kBadInput with what is wrong in *error.  With --help or --version
// nothing else is checked.
int ParseArguments(const QStringList &args, Options *o, Message *error);

// The command table's parsers of the meter commands' words: `words` are the
// positional arguments, the command's name first; `row` the command they
// name.  kOk, or kBadInput with what is wrong in *error.
// detect, read, defaults.
int ParseNoArgument(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                    Message *error);
// write FILE.qsf, diff FILE.qsf.
int ParseFileArgument(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                      Message *error);
// talk SECONDS.
int ParseTalkArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                       Message *error);
// doctor [PORT].
int ParseDoctorArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                         Message *error);

} // namespace cli
