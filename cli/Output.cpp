// SPDX-License-Identifier: MIT
#include "Output.h"

#include "StandardOutput.h"

#include "comms/PortNames.h"
#include "texts/CommandLineTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace cli {

// In JSON `withPort` has no effect: each meter is one compact object on its own line, so the
// output for several meters can be read line by line.
void PrintReport(const Report &report, bool json, bool withPort)
{
    if (json) {
        std::printf("%s\n", QJsonDocument(report.json()).toJson(QJsonDocument::Compact).constData());
    } else {
        if (withPort)
            std::printf("%s:\n", comms::PortDisplayName(report.port()).c_str());
        for (const std::string &line : report.lines())
            std::printf("%s%s\n", withPort ? "  " : "", line.c_str());
    }
    CheckStandardOutput();
}

// Only prints; returning the status to the shell is left to the caller.
void PrintRefusal(const Message &message, int status, bool json)
{
    if (json) {
        // Read by programs: the English source, whatever the language.
        const QJsonObject o{{"error", QString::fromStdString(message.english)}, {"status", status}};
        std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
        // Needed on this branch alone, as the other one writes nothing to stdout.
        CheckStandardOutput();
    } else {
        std::fprintf(stderr, "quillspan-cli: %s\n%s\n", message.text.c_str(), texts::Tr(texts::kCliSeeHelp).c_str());
    }
}

} // namespace cli
