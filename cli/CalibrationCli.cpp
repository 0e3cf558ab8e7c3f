// SPDX-License-Identifier: MIT
#include "CalibrationCli.h"

#include "CommandTable.h"
#include "ExitStatus.h"
#include "Output.h"
#include "RawArguments.h"

#include <algorithm>

#include "comms/NetworkAddress.h"
#include "comms/PortNames.h"
#include "texts/CalibrationTexts.h"
#include "texts/CommandLineTexts.h"

namespace cli {

Message Words(const calibration::Refusal &r)
{
    Message m;
    m.text = r.words();
    m.english = r.english();
    return m;
}

int Refuse(const CalArguments &a, const Message &why)
{
    PrintRefusal(why, kBadInput, a.json);
    return kBadInput;
}

// Decides first whether the arguments are a calibration command at all, and returns
// kNotCalibration without printing if not. From there on every problem is printed as a refusal,
// and the row's own function gives the exit status.
int RunCalibrationCli(const QStringList &args)
{
    QCommandLineParser parser;
    // The options of the calibration commands' rows; all but --json take a
    // value.
    QStringList valued;
    // Collects the option names from the table, so a new row's options are known here without a
    // change. Rows share names, and each is kept once because the parser does not accept an option
    // twice.
    for (const Command &row : Commands())
        if (row.arguments == ArgumentSet::Calibration)
            for (const QString &name : QString(row.options).split(' '))
                if (name != "json" && !valued.contains(name))
                    valued << name;
    for (const QString &name : valued)
        parser.addOption(QCommandLineOption(name, "", "VALUE"));
    parser.addOption(QCommandLineOption("json", ""));
    // Tell the calibration commands by their first word alone: any other
    // command, --help and --version go to the meter commands' parser.
    const bool parsed = parser.parse(args);
    const QStringList positional = parser.positionalArguments();
    const Command *row = FindCommand(positional);
    const Command *group = row ? row : FirstOfGroup(positional.value(0));
    // Help and version are looked for in the raw arguments. The result of parse() is not judged
    // yet, since the options of a meter command may be unknown to this parser.
    if (!group || group->arguments != ArgumentSet::Calibration || args.contains("--help") || args.contains("-h") ||
        args.contains("--version"))
        return kNotCalibration;

    // Drops as many words as the command's name has: "record start X" leaves "X". When only the
    // group is known, one word is dropped.
    CalArguments a{parser, positional.mid(row ? row->words().size() : 1), false, {}, 9600};
    a.json = parser.isSet("json");
    a.command = row;
    // A password is never an argument: on the command line every user of
    // the machine can read it.
    if (args.contains("--password") ||
        std::any_of(args.begin(), args.end(), [](const QString &s) { return s.startsWith("--password="); }))
        return Refuse(a, Say(texts::kArgPasswordNotArgument));
    if (!parsed)
        return Refuse(a, parser.errorText());
    // Counts both options together, so --port twice is refused as well as --port with --com.
    if (parser.values("port").size() + parser.values("com").size() > 1)
        return Refuse(a, Say(texts::kArgCalibrateOneMeter));
    if (parser.isSet("port")) {
        const QString device = parser.value("port");
        if (device.isEmpty())
            return Refuse(a, Say(texts::kArgPortNeedsDevice));
        Message why;
        // A name without a scheme is taken as a device name and skips the address check. On a bad
        // address the second parse fetches the reason in English.
        if (comms::SchemeOf(device.toStdString()) != comms::NetworkScheme::None &&
            !comms::ParseNetworkAddress(device.toStdString(), nullptr, &why.text)) {
            comms::ParseNetworkAddress(device.toStdString(), nullptr, &why.english, texts::English);
            return Refuse(a, Say(texts::kArgPortBadAddress, {device, why}));
        }
        a.port = ArgumentBytes(device);
    } else if (parser.isSet("com")) {
        bool ok = false;
        const int n = parser.value("com").toInt(&ok);
        // A number outside 1 to 255, text that is no number, and a number without a device all end
        // as an empty port and get the same refusal.
        a.port = ok && n >= 1 && n <= 255 ? comms::DeviceForPort(n) : std::string();
        if (a.port.empty())
            return Refuse(a, Say(texts::kArgComNeedsNumber, {parser.value("com")}));
    }
    if (parser.isSet("baud")) {
        bool ok = false;
        a.baud = parser.value("baud").toInt(&ok);
        if (!ok || a.baud < 1 || a.baud > 4000000)
            return Refuse(a, Say(texts::kArgBaudNeedsRate, {parser.value("baud")}));
    }
    // The group's check sees the words before the command runs, and has already printed its
    // refusal when it returns another status.
    if (const int status = group->checkCalibration(a, row); status != kOk)
        return status;
    return row->runCalibration(a);
}

} // namespace cli
