// SPDX-License-Identifier: MIT
// The command line's one table of commands: a row for each command and
// sub-command, with the words that name it, its arguments and options as
// the usage shows them, and the function that runs it.  Argument parsing,
// the run that follows, the fleet's reuse of the meter commands and the
// checks of the usage and the bash completion all go through it.
#pragma once

#include "ExitStatus.h"
#include "Message.h"

#include <QCommandLineParser>
#include <QStringList>

#include <span>
#include <string>

namespace cli {

struct Options;
struct CalArguments;

// What a meter command does on each meter it is given.
enum class MeterOperation { None, Detect, Read, Write, Diff, Talk, Defaults };

// Which parser reads a command's arguments: the meter commands' (the
// options in the usage's Options section) or the calibration commands' own.
enum class ArgumentSet { Meter, Calibration };

struct Command {
    const char *name;     // its words: "read", "fleet audit", "history key create"
    const char *synopsis; // as its entry in the usage begins: "fleet audit MANIFEST.csv"
    const char *options;  // every option it takes, without dashes, space-separated
    int least = 0;        // how many words it takes after its name ...
    int most = 0;         // ... and at most (-1: its run counts them)
    ArgumentSet arguments = ArgumentSet::Meter;
    // The meter set's: checks the positional words (the name first) and the
    // options into *o; kOk, or kBadInput with why in *error.  Every row of a
    // group (fleet, history ...) has the same; `row` is nullptr when the
    // words after the group's first word name none of its rows.
    int (*parse)(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                 Message *error) = nullptr;
    int (*run)(const Options &o) = nullptr; // the meter set's; the exit status
    // The calibration set's, the same way: the check of a group's words
    // after the common options (the refusal printed), and the run.
    int (*checkCalibration)(const CalArguments &a, const Command *row) = nullptr;
    int (*runCalibration)(const CalArguments &a) = nullptr;
    MeterOperation meter = MeterOperation::None; // what a meter command does on each meter

    // The name's words.
    QStringList words() const;
    // Whether it takes the option (its name without dashes).
    bool takes(const QString &option) const;
    // Whether it takes that many words after its name.
    bool fits(qsizetype given) const;
    // What its synopsis says after its name: "MANIFEST.csv DIR".
    std::string argumentsText() const;
};

// Every row, in the order of the usage.
std::span<const Command> Commands();

// The row the positional words name (the longest run of leading words that
// is a row's name), or nullptr.
const Command *FindCommand(const QStringList &words);
// The first row whose name begins with `first`, or nullptr: what a group
// (fleet, history ...) is parsed by when the words after it name no row.
const Command *FirstOfGroup(const QString &first);
// Whether any row that begins with `first` takes the option.
bool GroupTakes(const QString &first, const QString &option);
// What --help prints, in the user's language: the meter set's commands and
// options, then the calibration set's.  Each row's synopsis begins an entry.
std::string UsageText();

// The row of a meter operation (MeterOperation::None has none).
const Command &MeterCommand(MeterOperation operation);

} // namespace cli
