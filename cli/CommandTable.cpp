// SPDX-License-Identifier: MIT
#include "CommandTable.h"

#include "Arguments.h"
#include "CalibrationCli.h"
#include "Doctor.h"
#include "Fleet.h"
#include "FleetArguments.h"
#include "HistoryArguments.h"
#include "HistoryVerify.h"
#include "MeterRun.h"
#include "StandardOutput.h"

#include "texts/CalibrationTexts.h"
#include "texts/CommandLineTexts.h"

#include <algorithm>
#include <array>

namespace cli {

namespace {

// The table's run for doctor: RunDoctor's status goes through FinishOutput, and what that returns
// is the exit status.
int runDoctor(const Options &o)
{
    return FinishOutput(RunDoctor(o));
}

using A = ArgumentSet;
using M = MeterOperation;

// The meter commands take these besides their own.
#define METER_OPTIONS "port com baud jobs json"

// The rows of a group (fleet, history ...) stand together and share its
// parser.  A synopsis is the usage's, word for word (test_cli_table).
const std::array kCommands{
    // On each meter given by --port and --com.
    Command{.name = "detect",
            .synopsis = "detect",
            .options = METER_OPTIONS,
            .parse = ParseNoArgument,
            .run = ServeMeters,
            .meter = M::Detect},
    Command{.name = "read",
            .synopsis = "read [-o FILE.qsf]",
            .options = METER_OPTIONS " o",
            .parse = ParseNoArgument,
            .run = ServeMeters,
            .meter = M::Read},
    Command{.name = "write",
            .synopsis = "write FILE.qsf",
            .options = METER_OPTIONS " all",
            .least = 1,
            .most = 1,
            .parse = ParseFileArgument,
            .run = ServeMeters,
            .meter = M::Write},
    Command{.name = "diff",
            .synopsis = "diff FILE.qsf",
            .options = METER_OPTIONS,
            .least = 1,
            .most = 1,
            .parse = ParseFileArgument,
            .run = ServeMeters,
            .meter = M::Diff},
    Command{.name = "talk",
            .synopsis = "talk SECONDS",
            .options = METER_OPTIONS,
            .least = 1,
            .most = 1,
            .parse = ParseTalkArguments,
            .run = ServeMeters,
            .meter = M::Talk},
    Command{.name = "defaults",
            .synopsis = "defaults --yes",
            .options = METER_OPTIONS " yes",
            .parse = ParseNoArgument,
            .run = ServeMeters,
            .meter = M::Defaults},
    // On the meters of a manifest.
    Command{.name = "fleet apply",
            .synopsis = "fleet apply MANIFEST.csv",
            .options = "baud jobs json dry-run",
            .least = 1,
            .most = 1,
            .parse = ParseFleetArguments,
            .run = RunFleetApply},
    Command{.name = "fleet audit",
            .synopsis = "fleet audit MANIFEST.csv",
            .options = "baud jobs json csv pdf",
            .least = 1,
            .most = 1,
            .parse = ParseFleetArguments,
            .run = RunFleetAudit},
    Command{.name = "fleet backup",
            .synopsis = "fleet backup MANIFEST.csv DIR",
            .options = "baud jobs json",
            .least = 2,
            .most = 2,
            .parse = ParseFleetArguments,
            .run = RunFleetBackup},
    Command{.name = "doctor",
            .synopsis = "doctor [PORT]",
            .options = "port com json",
            .least = 0,
            .most = 1,
            .parse = ParseDoctorArguments,
            .run = runDoctor},
    // The history of changes; the options are all each takes.
    Command{.name = "history verify",
            .synopsis = "history verify [FILE] [--key PUBLIC] [--head HASH]",
            .options = "json key head",
            .least = 0,
            .most = 1,
            .parse = ParseHistoryArguments,
            .run = RunHistoryVerify},
    Command{.name = "history head",
            .synopsis = "history head [FILE]",
            .options = "json",
            .least = 0,
            .most = 1,
            .parse = ParseHistoryArguments,
            .run = RunHistoryHead},
    Command{.name = "history key create",
            .synopsis = "history key create",
            .options = "json",
            .parse = ParseHistoryArguments,
            .run = RunHistoryKeyCreate},
    // Calibration, with options of its own.
    Command{.name = "reference add",
            .synopsis = "reference add ID",
            .options = "calibrated due uncertainty k units description model serial certificate json",
            .least = 1,
            .most = 1,
            .arguments = A::Calibration,
            .checkCalibration = CheckReferenceWords,
            .runCalibration = RunReferenceAdd},
    Command{.name = "reference list",
            .synopsis = "reference list",
            .options = "json",
            .arguments = A::Calibration,
            .checkCalibration = CheckReferenceWords,
            .runCalibration = RunReferenceList},
    Command{.name = "reference remove",
            .synopsis = "reference remove ID",
            .options = "json",
            .least = 1,
            .most = 1,
            .arguments = A::Calibration,
            .checkCalibration = CheckReferenceWords,
            .runCalibration = RunReferenceRemove},
    Command{.name = "calibrate",
            .synopsis = "calibrate POINT",
            .options = "port com baud json record password-fd",
            .least = 1,
            .most = 1,
            .arguments = A::Calibration,
            .checkCalibration = CheckCalibrateWords,
            .runCalibration = RunCalibrateCommand},
    Command{.name = "record start",
            .synopsis = "record start",
            .options = "reference tolerance span resolution rule units certificate tag serial site location "
                       "ambient humidity technician approver remarks port com baud json",
            .arguments = A::Calibration,
            .checkCalibration = CheckRecordWords,
            .runCalibration = RunRecordStart},
    // The point's name is checked once the record has been read.
    Command{.name = "record point",
            .synopsis = "record point RECORD.json POINT",
            .options = "nominal reference applied as-found as-left json",
            .least = 1,
            .most = -1,
            .arguments = A::Calibration,
            .checkCalibration = CheckRecordWords,
            .runCalibration = RunRecordPoint},
    Command{.name = "record finish",
            .synopsis = "record finish RECORD.json",
            .options = "remarks approver json",
            .least = 1,
            .most = 1,
            .arguments = A::Calibration,
            .checkCalibration = CheckRecordWords,
            .runCalibration = RunRecordFinish},
    Command{.name = "certificate",
            .synopsis = "certificate RECORD.json",
            .options = "pdf json",
            .least = 1,
            .most = 1,
            .arguments = A::Calibration,
            .checkCalibration = CheckCertificateWords,
            .runCalibration = RunCertificateCommand},
};

#undef METER_OPTIONS

} // namespace

// Splits at each single space, so a name in the table needs exactly one space between its words:
// "history key create" gives three. A doubled space would put an empty word in the list, and the
// row would no longer match what the user types.
QStringList Command::words() const
{
    return QString(name).split(' ');
}

// Compares whole words, never parts of them: "history verify" lists "json key head", so it takes
// "key" but not "k", which belongs to "reference add". An option left out of the row's list is one
// the command does not take.
bool Command::takes(const QString &option) const
{
    return QString(options).split(' ').contains(option);
}

// A negative `most` lifts the upper limit, while `least` still holds: "record point" (1, -1)
// refuses 0 words and fits 1 or 5. A row that sets neither has 0 and 0, so it fits only when
// nothing follows the name.
bool Command::fits(qsizetype given) const
{
    return given >= least && (most < 0 || given <= most);
}

// Cuts the synopsis by the length of the name and one space, without comparing the two, so a
// synopsis has to begin with its row's name exactly. "fleet backup" has 12 characters, so the text
// from position 13 on is "MANIFEST.csv DIR".
std::string Command::argumentsText() const
{
    const std::string whole = synopsis, named = name;
    // The size test is needed for rows such as "detect", whose synopsis is the name alone: size()
    // + 1 would lie past the end, and substr would throw std::out_of_range.
    return whole.size() > named.size() ? whole.substr(named.size() + 1) : std::string();
}

// The span views the constant table itself, not a copy. It stays valid for the whole run, as do
// the row pointers and references the functions below return.
std::span<const Command> Commands()
{
    return kCommands;
}

// Looks at each row and keeps the one with the most words that match the start of `words`; what
// follows the name is left to the caller. {"fleet", "audit", "m.csv"} finds "fleet audit", while
// {"history", "key"} finds nothing, since the only row with "key" there needs a third word.
const Command *FindCommand(const QStringList &words)
{
    const Command *found = nullptr;
    for (const Command &row : kCommands) {
        const QStringList name = row.words();
        // The length test makes the result independent of the order of the rows. No name in the
        // table is now the start of another, so it decides only once such a pair is added, say
        // "history" beside "history head".
        if (name.size() <= words.size() && words.mid(0, name.size()) == name &&
            (!found || name.size() > found->words().size()))
            found = &row;
    }
    return found;
}

// The order of the rows decides here: "history" gives "history verify", the first of its group.
// That is enough to find the group's parser, but the row's own options and word counts say nothing
// about the others. A command of one word, such as "read", gives its own row.
const Command *FirstOfGroup(const QString &first)
{
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const Command &row) { return row.words().first() == first; });
    return it == kCommands.end() ? nullptr : &*it;
}

// Both tests must hold for the same row. "history" takes "key" because "history verify" does,
// though "history head" does not; "fleet" does not take "port", as none of its rows lists it. A
// true here therefore does not mean that the command given takes the option: that is for takes()
// on its row.
bool GroupTakes(const QString &first, const QString &option)
{
    return std::any_of(kCommands.begin(), kCommands.end(),
                       [&](const Command &row) { return row.words().first() == first && row.takes(option); });
}

// The two texts are joined with nothing between them, so a line break between the halves has to
// come from the texts themselves.
std::string UsageText()
{
    return texts::Tr(texts::kCliUsage) + texts::Tr(texts::kCliCalibrationUsage);
}

// Not to be called with None: rows that leave `meter` unset hold None too, so the search would
// stop at the first of those, "fleet apply". A new operation needs its row in the table before it
// is asked for here, because the result is dereferenced without a test for the end.
const Command &MeterCommand(MeterOperation operation)
{
    const auto it =
        std::find_if(kCommands.begin(), kCommands.end(), [&](const Command &row) { return row.meter == operation; });
    return *it; // every operation but None has its row: test_cli_table
}

} // namespace cli
