#include "FleetArguments.h"

namespace cli {

namespace {

int refuse(std::string *error, const QString &why)
{
    *error = why.toStdString();
    return kBadInput;
}

} // namespace

int ParseFleetArguments(const QCommandLineParser &parser, Options *o, std::string *error)
{
    const QStringList words = parser.positionalArguments();
    const QString command = words[0], action = words.value(1);
    o->action = action.toStdString();
    if (!o->ports.empty())
        return refuse(error, command == "fleet" ? "fleet takes its meters from the manifest: no --port or --com"
                                                : "history verify reads a file: no --port or --com");
    if (parser.isSet("o") || parser.isSet("yes"))
        return refuse(error, QString(parser.isSet("o") ? "-o" : "--yes") + " does not go with " + command);
    if (command == "history") {
        if (action != "verify" || words.size() > 3)
            return refuse(error, "history needs verify [FILE]");
        o->file = words.value(2).toStdString();
        if (parser.isSet("dry-run") || parser.isSet("csv") || parser.isSet("pdf") || parser.isSet("jobs"))
            return refuse(error, "history verify takes only --json");
        return kOk;
    }
    const int needed = action == "backup" ? 4 : 3;
    if (action != "apply" && action != "audit" && action != "backup")
        return refuse(error, "fleet needs apply, audit or backup");
    if (words.size() != needed)
        return refuse(error, "fleet " + action + " needs " + (needed == 4 ? "MANIFEST.csv DIR" : "MANIFEST.csv"));
    o->manifest = words[2].toStdString();
    o->dir = words.value(3).toStdString();
    o->dryRun = parser.isSet("dry-run");
    o->csv = parser.value("csv").toStdString();
    o->pdf = parser.value("pdf").toStdString();
    if (o->dryRun && action != "apply")
        return refuse(error, "--dry-run belongs to fleet apply");
    if ((parser.isSet("csv") || parser.isSet("pdf")) && action != "audit")
        return refuse(error, QString(parser.isSet("csv") ? "--csv" : "--pdf") + " belongs to fleet audit");
    if ((parser.isSet("csv") && o->csv.empty()) || (parser.isSet("pdf") && o->pdf.empty()))
        return refuse(error, QString(o->csv.empty() && parser.isSet("csv") ? "--csv" : "--pdf") + " needs a file name");
    return kOk;
}

} // namespace cli
