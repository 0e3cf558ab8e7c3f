// SPDX-License-Identifier: MIT
#include "Arguments.h"

#include "CommandTable.h"
#include "MeterAddress.h"
#include "RawArguments.h"

#include "comms/NetworkAddress.h"
#include "comms/PortNames.h"
#include "texts/CommandLineTexts.h"
#include "texts/DoctorTexts.h"

#include <QCommandLineParser>

#include <map>

namespace cli {

namespace {

// Lets a check refuse in one return statement: the reason is stored only when the caller gave a
// place for it, and the status is kBadInput either way.
int refuse(Message *error, const Message &why)
{
    if (error)
        *error = why;
    return kBadInput;
}

using namespace texts;

// Both bounds are allowed values. On refusal *value is left untouched, so an option keeps its
// default. Base 10 is fixed, so "0x10" is refused rather than read as 16.
bool parseInt(const QString &text, int low, int high, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// What every command on meters given by --port and --com checks last.
int checkMeters(const QCommandLineParser &parser, const Command &row, Options *o, Message *error)
{
    // One parser knows the options of all the meter commands, so it accepts -o with any of them.
    // Whether the option belongs to this command is decided here, from its row.
    if (!row.takes("o") && parser.isSet("o"))
        return refuse(error, Say(kArgOutputOnlyRead));
    for (const char *option : {"dry-run", "csv", "pdf"})
        if (!row.takes(option) && parser.isSet(option))
            return refuse(error, Say(kArgFleetOnly, {"--" + std::string(option)}));
    if (o->ports.empty())
        return refuse(error, Say(kArgNoMeter));
    // Two runs on one meter would fight over its line; a link and its
    // device are the same meter.
    std::map<QString, QString> seen; // device behind the name -> name given
    // emplace leaves an existing entry alone, so on a clash it->second is the name given first.
    // The same name twice gets kArgGivenTwice; two different names with one key get kArgSameMeter,
    // which shows both.
    for (const std::string &port : o->ports) {
        const QString name = QString::fromStdString(port);
        const auto [it, added] = seen.emplace(SameMeterKey(name), name);
        if (!added)
            return refuse(error,
                          it->second == name ? Say(kArgGivenTwice, {name}) : Say(kArgSameMeter, {it->second, name}));
    }
    return kOk;
}

} // namespace

// `words` includes the command's name, so a size of 1 means that no argument followed it.
int ParseNoArgument(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                    Message *error)
{
    if (words.size() != 1)
        return refuse(error, Say(kArgTakesNoArgument, {row->name}));
    if (row->takes("yes") && !o->yes)
        return refuse(error, Say(kArgDefaultsNeedsYes));
    // One output file takes one meter. o->file can only come from -o here, because ParseArguments
    // fills it before calling this parser.
    if (row->takes("o") && !o->file.empty() && o->ports.size() > 1)
        return refuse(error, Say(kArgReadOneMeter));
    return checkMeters(parser, *row, o, error);
}

// The argument replaces whatever -o put in o->file. That loses nothing unnoticed: checkMeters
// still asks the parser whether -o was given and refuses it when the row does not take it.
int ParseFileArgument(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                      Message *error)
{
    if (words.size() != 2)
        return refuse(error, Say(kArgNeedsQsf, {row->name}));
    o->file = words[1].toStdString();
    return checkMeters(parser, *row, o, error);
}

int ParseTalkArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                       Message *error)
{
    // The size is tested first, so words[1] is read only when it exists. "talk 255" gives 255
    // seconds; "talk 256" is refused and leaves the default of -1.
    if (words.size() != 2 || !parseInt(words[1], 0, 255, &o->seconds))
        return refuse(error, Say(kArgTalkNeedsSeconds));
    return checkMeters(parser, *row, o, error);
}

// Does not go through checkMeters, because for this command an empty port list is valid. The word
// and the --port values are counted together: one word and no --port gives 1 and passes, one word
// and one --port gives 2 and is refused.
int ParseDoctorArguments(const QCommandLineParser &, const QStringList &words, const Command *, Options *o,
                         Message *error)
{
    // doctor [PORT]: the port as a word or as --port, or none: every port found.
    if (static_cast<size_t>(words.size() - 1) + o->ports.size() > 1)
        return refuse(error, Say(kArgDoctorOnePort));
    if (words.size() == 2)
        o->ports.push_back(ArgumentBytes(words[1]));
    return kOk;
}

// Works in a fixed order: --json, then help and version, then the parser's own errors, the meters,
// the numbers, and last the command's words. The group's parser relies on that order, since it
// reads the ports, `yes` and `file` already stored in *o.
int ParseArguments(const QStringList &args, Options *o, Message *error)
{
    QCommandLineParser parser;
    const QCommandLineOption port("port", "", "DEVICE");
    const QCommandLineOption com("com", "", "N");
    const QCommandLineOption baud("baud", "", "RATE");
    const QCommandLineOption jobs("jobs", "", "N");
    const QCommandLineOption json("json", "");
    const QCommandLineOption output("o", "", "FILE");
    const QCommandLineOption yes("yes", "");
    const QCommandLineOption all("all", "");
    const QCommandLineOption dryRun("dry-run", "");
    const QCommandLineOption csv("csv", "", "FILE");
    const QCommandLineOption pdf("pdf", "", "FILE");
    const QCommandLineOption key("key", "", "PUBLIC");
    const QCommandLineOption head("head", "", "HASH");
    const QCommandLineOption help(QStringList{"h", "help"}, "");
    const QCommandLineOption version("version", "");
    parser.addOptions({port, com, baud, jobs, json, output, yes, all, dryRun, csv, pdf, key, head, help, version});

    // parse() reports an error by its result, where process() would print it and end the program.
    // The refusal can then go back through *error.
    const bool parsed = parser.parse(args);
    // Known even when something else is wrong, so the refusal comes as JSON.
    o->json = parser.isSet(json);
    // Tested before `parsed`, so help is given even beside an unknown option. With both options
    // present, help wins.
    if (parser.isSet(help) || parser.isSet(version)) {
        o->help = parser.isSet(help);
        o->version = !o->help;
        return kOk;
    }
    if (!parsed)
        return refuse(error, parser.errorText()); // Qt's words, in Qt's catalogue

    // --port and --com may be mixed; the meters keep the order given.
    int portsTaken = 0, comsTaken = 0;
    // optionNames() repeats a name for each time it was given, while values() lists one option's
    // values in order. The two counters pair them up: "--port A --com 3 --port B" gives A, the
    // device for 3, then B.
    const QStringList portValues = parser.values(port), comValues = parser.values(com);
    for (const QString &name : parser.optionNames()) {
        if (name == "port") {
            const QString device = portValues.value(portsTaken++);
            if (device.isEmpty())
                return refuse(error, Say(kArgPortNeedsDevice));
            Message why;
            // Only a name with a scheme is checked as a network address; others pass as device
            // names. The null argument means that only validity is wanted here.
            if (comms::HasScheme(device.toStdString()) &&
                !comms::ParseNetworkAddress(device.toStdString(), nullptr, &why.text)) {
                // The address is parsed a second time with the English texts, so that the refusal
                // carries its reason in both languages.
                comms::ParseNetworkAddress(device.toStdString(), nullptr, &why.english, texts::English);
                return refuse(error, Say(kArgPortBadAddress, {device, why}));
            }
            o->ports.push_back(ArgumentBytes(device));
        } else if (name == "com") {
            const QString text = comValues.value(comsTaken++);
            int n = 0;
            if (!parseInt(text, 1, 255, &n))
                return refuse(error, Say(kArgComNeedsNumber, {text}));
            const std::string device = comms::DeviceForPort(n);
            if (device.empty())
                return refuse(error, Say(kArgNoDeviceForPort, {std::to_string(n)}));
            o->ports.push_back(device);
        }
    }
    if (parser.isSet(baud) && !parseInt(parser.value(baud), 1, 4000000, &o->baud))
        return refuse(error, Say(kArgBaudNeedsRate, {parser.value(baud)}));
    // 0 is refused when typed, though it is the default: serving all meters at once is had by
    // leaving --jobs out.
    if (parser.isSet(jobs) && !parseInt(parser.value(jobs), 1, 1000000, &o->jobs))
        return refuse(error, Say(kArgJobsNeedsNumber, {parser.value(jobs)}));
    o->yes = parser.isSet(yes);
    o->all = parser.isSet(all);
    if (parser.isSet(output)) {
        // An empty name is refused because an empty o->file means elsewhere that no file was
        // given.
        o->file = parser.value(output).toStdString();
        if (o->file.empty())
            return refuse(error, Say(kArgNeedsFileName, {"-o"}));
    }

    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return refuse(error, Say(kArgNoCommand));
    const QString first = words[0];
    // Before the group's own parsing, which would not see it.
    if (parser.isSet(all) && !GroupTakes(first, "all"))
        return refuse(error, Say(kArgAllOnlyWrite));
    for (const char *option : {"key", "head"})
        if (parser.isSet(option) && !GroupTakes(first, option))
            return refuse(error, Say(kArgHistoryVerifyOnly, {"--" + std::string(option)}));
    // When the words name no complete command, the first row of the group stands in, so that the
    // group's own parser can word the refusal. o->command then stays null.
    const Command *row = FindCommand(words);
    const Command *group = row ? row : FirstOfGroup(first);
    // Calibration rows are in the same table but have their own parser, so here they count as
    // unknown.
    if (!group || group->arguments != ArgumentSet::Meter)
        return refuse(error, Say(kArgUnknownCommand, {first}));
    o->command = row;
    return group->parse(parser, words, row, o, error);
}

} // namespace cli
