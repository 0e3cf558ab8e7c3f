// SPDX-License-Identifier: MIT
#include "FleetArguments.h"

#include "texts/CommandLineTexts.h"

namespace cli {

namespace {

int refuse(Message *error, const Message &why)
{
    if (error)
        *error = why;
    return kBadInput;
}

using namespace texts;

} // namespace

int ParseFleetArguments(const QCommandLineParser &parser, Options *o, Message *error)
{
    const QStringList words = parser.positionalArguments();
    const QString command = words[0], action = words.value(1);
    o->action = action.toStdString();
    if (!o->ports.empty())
        return refuse(error, Say(command == "fleet" ? kArgFleetNoPort : kArgHistoryNoPort));
    if (parser.isSet("o") || parser.isSet("yes"))
        return refuse(error, Say(kArgNotWith, {parser.isSet("o") ? "-o" : "--yes", command}));
    if (command == "history") {
        if (action != "verify" || words.size() > 3)
            return refuse(error, Say(kArgHistoryNeedsVerify));
        o->file = words.value(2).toStdString();
        if (parser.isSet("dry-run") || parser.isSet("csv") || parser.isSet("pdf") || parser.isSet("jobs"))
            return refuse(error, Say(kArgHistoryOnlyJson));
        return kOk;
    }
    const int needed = action == "backup" ? 4 : 3;
    if (action != "apply" && action != "audit" && action != "backup")
        return refuse(error, Say(kArgFleetNeedsAction));
    if (words.size() != needed)
        return refuse(error, Say(kArgFleetNeeds, {action, needed == 4 ? "MANIFEST.csv DIR" : "MANIFEST.csv"}));
    o->manifest = words[2].toStdString();
    o->dir = words.value(3).toStdString();
    o->dryRun = parser.isSet("dry-run");
    o->csv = parser.value("csv").toStdString();
    o->pdf = parser.value("pdf").toStdString();
    if (o->dryRun && action != "apply")
        return refuse(error, Say(kArgDryRunOnlyApply));
    if ((parser.isSet("csv") || parser.isSet("pdf")) && action != "audit")
        return refuse(error, Say(kArgOnlyAudit, {parser.isSet("csv") ? "--csv" : "--pdf"}));
    if ((parser.isSet("csv") && o->csv.empty()) || (parser.isSet("pdf") && o->pdf.empty()))
        return refuse(error, Say(kArgNeedsFileName, {o->csv.empty() && parser.isSet("csv") ? "--csv" : "--pdf"}));
    return kOk;
}

} // namespace cli
