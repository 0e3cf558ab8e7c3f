// SPDX-License-Identifier: MIT
// quillspan-cli's calibration commands: the reference standards register,
// a point calibrated on a meter, calibration records and their
// certificates.  They take arguments of their own, so they are parsed apart
// from the meter commands.
#pragma once

#include "Message.h"

#include "calibration/Refusal.h"

#include <QCommandLineParser>
#include <QStringList>

#include <string>

namespace cli {

constexpr int kNotCalibration = -1;

// The exit status of a calibration command, or kNotCalibration when the
// arguments name another command.
int RunCalibrationCli(const QStringList &args);

struct Command;

// What the calibration commands were given.
struct CalArguments {
    const QCommandLineParser &parser;
    QStringList words; // the positional arguments after the command's name
    bool json = false;
    std::string port; // calibrate, record start: the meter
    int baud = 9600;
    const Command *command = nullptr; // its row of the command table

    bool has(const char *option) const { return parser.isSet(option); }
    std::string value(const char *option) const { return parser.value(option).toStdString(); }
};

// The command table's checks of a group's words (`row` nullptr when they
// name none of its rows): kOk, or the refusal printed and kBadInput.
int CheckReferenceWords(const CalArguments &a, const Command *row);
int CheckCalibrateWords(const CalArguments &a, const Command *row);
int CheckRecordWords(const CalArguments &a, const Command *row);
int CheckCertificateWords(const CalArguments &a, const Command *row);

// Each command, its words checked: the exit status; a refusal is printed as
// the others print theirs.
int RunReferenceAdd(const CalArguments &a);
int RunReferenceList(const CalArguments &a);
int RunReferenceRemove(const CalArguments &a);
int RunCalibrateCommand(const CalArguments &a);
int RunRecordStart(const CalArguments &a);
int RunRecordPoint(const CalArguments &a);
int RunRecordFinish(const CalArguments &a);
int RunCertificateCommand(const CalArguments &a);

// A refusal of the core in both languages.
Message Words(const calibration::Refusal &r);

// Prints a refusal (words on stderr, or JSON) and gives kBadInput.
int Refuse(const CalArguments &a, const Message &why);

} // namespace cli
