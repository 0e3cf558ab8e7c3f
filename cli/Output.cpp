#include "Output.h"

#include "StandardOutput.h"

#include "comms/PortNames.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace cli {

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

void PrintRefusal(const std::string &message, int status, bool json)
{
    if (json) {
        const QJsonObject o{{"error", QString::fromStdString(message)}, {"status", status}};
        std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
        CheckStandardOutput();
    } else {
        std::fprintf(stderr, "quillspan-cli: %s\n(see quillspan-cli --help)\n", message.c_str());
    }
}

} // namespace cli
