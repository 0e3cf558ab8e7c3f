// SPDX-License-Identifier: MIT
#include "FleetArguments.h"

#include "CommandTable.h"

#include "texts/CommandLineTexts.h"

namespace cli {

namespace {

// Turns the words and options after fleet into Options fields for its apply, audit and backup
// rows. The checks run in a fixed order and the first that fails ends the parse: it goes through
// refuse, which fills the message if the caller passed one and supplies the return code. Row is
// dereferenced only after its null check.
int refuse(Message *error, const Message &why)
{
    if (error)
        *error = why;
    return kBadInput;
}

using namespace texts;

} // namespace

int ParseFleetArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                        Message *error)
{
    const QString command = words[0];
    if (!o->ports.empty())
        return refuse(error, Say(kArgFleetNoPort));
    if (parser.isSet("o") || parser.isSet("yes"))
        return refuse(error, Say(kArgNotWith, {parser.isSet("o") ? "-o" : "--yes", command}));
    if (!row)
        return refuse(error, Say(kArgFleetNeedsAction));
    if (!row->fits(words.size() - row->words().size()))
        return refuse(error, Say(kArgFleetNeeds, {row->words().mid(1).join(' '), row->argumentsText()}));
    // QStringList::value gives an empty string past the end, so an omitted DIR leaves dir empty.
    // The fields are filled before the last checks, so a refusal below leaves them changed.
    o->manifest = words.value(row->words().size()).toStdString();
    o->dir = words.value(row->words().size() + 1).toStdString();
    o->dryRun = parser.isSet("dry-run");
    o->csv = parser.value("csv").toStdString();
    o->pdf = parser.value("pdf").toStdString();
    if (o->dryRun && !row->takes("dry-run"))
        return refuse(error, Say(kArgDryRunOnlyApply));
    if ((parser.isSet("csv") && !row->takes("csv")) || (parser.isSet("pdf") && !row->takes("pdf")))
        return refuse(error, Say(kArgOnlyAudit, {parser.isSet("csv") ? "--csv" : "--pdf"}));
    // When both names are empty the message names --csv.
    if ((parser.isSet("csv") && o->csv.empty()) || (parser.isSet("pdf") && o->pdf.empty()))
        return refuse(error, Say(kArgNeedsFileName, {o->csv.empty() && parser.isSet("csv") ? "--csv" : "--pdf"}));
    return kOk;
}

} // namespace cli
