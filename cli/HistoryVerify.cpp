#include "HistoryVerify.h"

#include "Output.h"

#include "files/ChangeHistory.h"
#include "files/HistoryChain.h"
#include "texts/CommandLineTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace cli {

int VerifyHistory(const Options &o)
{
    const std::string path = o.file.empty() ? files::HistoryPath() : o.file;
    QFile file(QString::fromStdString(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        PrintRefusal(QFileInfo(file).exists() ? Say(texts::kHistoryNoneBecause, {path, file.errorString()})
                                              : Say(texts::kHistoryNone, {path}),
                     kBadInput, o.json);
        return kBadInput;
    }
    const files::ChainCheck c = files::CheckHistoryChain(
        file.readAll(), o.json ? static_cast<texts::Say>(texts::English) : static_cast<texts::Say>(texts::Tr));
    const int status = c.whole ? kOk : kDiffers;
    if (o.json) {
        QJsonObject j{{"file", QString::fromStdString(path)},
                      {"whole", c.whole},
                      {"lines", c.lines},
                      {"chained", c.chained},
                      {"status", status}};
        if (c.whole)
            j["lastSha256"] = QString::fromLatin1(c.lastHash);
        else
            j["line"] = c.brokenAt, j["problem"] = QString::fromStdString(c.problem);
        std::printf("%s\n", QJsonDocument(j).toJson(QJsonDocument::Compact).constData());
    } else if (c.whole) {
        std::printf("%s\n", texts::Tr(texts::kHistoryWhole, {path, std::to_string(c.lines), std::to_string(c.chained),
                                                             c.lastHash.toStdString()})
                                .c_str());
    } else {
        std::printf("%s\n", texts::Tr(texts::kHistoryBroken, {path, std::to_string(c.brokenAt), c.problem}).c_str());
    }
    std::fflush(stdout);
    return status;
}

} // namespace cli
