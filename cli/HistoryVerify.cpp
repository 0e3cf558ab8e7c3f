// SPDX-License-Identifier: MIT
#include "HistoryVerify.h"

#include "Output.h"

#include "files/ChangeHistory.h"
#include "files/HistoryChain.h"
#include "files/SigningKey.h"
#include "texts/CommandLineTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace cli {

namespace {

// Checks a change history, reports its last hash, and creates signing keys, each as text or as one
// JSON object. Verifying and reading the head share the step that loads the history, then pass its
// text to the checks in files and turn the outcome into output and an exit status. Reasons inside
// JSON are always asked for in English, while text output uses the user's language. The public
// entry points wrap these steps and flush stdout before returning the status.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

void printJson(const QJsonObject &j)
{
    std::printf("%s\n", QJsonDocument(j).toJson(QJsonDocument::Compact).constData());
}

void printLine(const std::string &line)
{
    std::printf("%s\n", line.c_str());
}

// The public key --key names: its hex digits, or a file that holds them.
std::optional<files::PublicKey> keyGiven(const std::string &given)
{
    // Hex digits win over a file name, so a file whose name is itself a valid key is never opened.
    if (auto key = files::PublicKeyFromHex(given))
        return key;
    QFile file(q(given));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most 1024 bytes, so naming a huge file by mistake costs little, and trims the
    // newline an editor leaves at the end.
    return files::PublicKeyFromHex(file.read(1024).trimmed().toStdString());
}

std::string linesText(int first, int last)
{
    return first == last ? texts::Tr(texts::kHistoryLine, {std::to_string(first)})
                         : texts::Tr(texts::kHistoryLines, {std::to_string(first), std::to_string(last)});
}

std::string joined(const std::vector<std::string> &commands)
{
    std::string text;
    for (const auto &c : commands)
        text += (text.empty() ? "" : " ") + c;
    return text;
}

// "/dev/ttyUSB0 (QX-2700 (Panel Mount) 6.50)", or the port alone.
std::string meterText(const files::ChangeRecord &r)
{
    // The version is shown only along with a meter name, since it means little beside a bare port.
    return r.meter.empty() ? r.port : r.port + " (" + r.meter + " " + r.version + ")";
}

QJsonArray stretchesJson(const files::HistoryCheck &c)
{
    QJsonArray list;
    for (const auto &s : c.stretches) {
        QJsonObject o{{"first", s.first}, {"last", s.last}};
        // Each stretch carries either "signer" or "unsigned", never both, so a program can tell
        // them apart by which key is present.
        if (!s.signer.empty())
            o["signer"] = q(s.signer);
        else
            o["unsigned"] = s.withoutKey ? "made without a signing key" : "from before signing";
        list.append(o);
    }
    return list;
}

QJsonArray unfinishedJson(const files::HistoryCheck &c)
{
    QJsonArray list;
    for (const auto &u : c.unfinished) {
        QJsonArray toSend;
        for (const auto &command : u.started.toSend)
            toSend.append(q(command));
        list.append(QJsonObject{{"line", u.line},
                                {"time", q(u.started.time)},
                                {"operation", q(u.started.operation)},
                                {"port", q(u.started.port)},
                                {"meter", q(u.started.meter)},
                                {"version", q(u.started.version)},
                                {"toSend", toSend}});
    }
    return list;
}

// The history's text, or a refusal printed and nothing.
std::optional<QByteArray> readHistory(const Options &o, std::string *path)
{
    *path = o.file.empty() ? files::HistoryPath() : o.file;
    QFile file(q(*path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        // A path that exists but cannot be read is refused with the reason, one that does not
        // exist with a plain message. The path is set in both cases.
        PrintRefusal(QFileInfo(file).exists() ? Say(texts::kHistoryNoneBecause, {*path, file.errorString()})
                                              : Say(texts::kHistoryNone, {*path}),
                     kBadInput, o.json);
        return std::nullopt;
    }
    return file.readAll();
}

int verify(const Options &o)
{
    files::HistoryExpectations expected;
    if (!o.key.empty()) {
        // The key is settled before the history is opened, so a bad key is reported even when the
        // file is missing too.
        expected.key = keyGiven(o.key);
        if (!expected.key) {
            PrintRefusal(Say(texts::kArgKeyNotPublic, {o.key}), kBadInput, o.json);
            return kBadInput;
        }
    }
    expected.head = QByteArray::fromStdString(o.head);
    std::string path;
    const auto text = readHistory(o, &path);
    if (!text)
        return kBadInput;
    // The casts give both branches the one function type the check takes, which the conditional
    // operator needs to choose between them.
    const files::HistoryCheck c = files::CheckHistory(
        *text, expected, o.json ? static_cast<texts::Say>(texts::English) : static_cast<texts::Say>(texts::Tr));
    // A broken history was still read and checked, so it ends with kDiffers; kBadInput is kept for
    // a file or key that could not be used.
    const int status = c.whole ? kOk : kDiffers;
    if (o.json) {
        QJsonObject j{{"file", q(path)},
                      {"whole", c.whole},
                      {"lines", c.lines},
                      {"chained", c.chained},
                      {"status", status},
                      {"stretches", stretchesJson(c)},
                      {"unfinished", unfinishedJson(c)}};
        // The last hash is given only for a whole history; a broken one gets the faulty line and
        // the problem instead.
        if (c.whole)
            j["lastSha256"] = QString::fromLatin1(c.lastHash);
        else
            j["line"] = c.brokenAt, j["problem"] = q(c.problem);
        // The key is left out when no line number was found for the head.
        if (c.headLine > 0)
            j["headLine"] = c.headLine;
        printJson(j);
        return status;
    }
    // Text output ends at the fault, whereas the JSON above lists stretches and unfinished
    // operations in either case.
    if (!c.whole) {
        printLine(texts::Tr(texts::kHistoryBroken, {path, std::to_string(c.brokenAt), c.problem}));
        return status;
    }
    printLine(texts::Tr(texts::kHistoryWhole,
                        {path, std::to_string(c.lines), std::to_string(c.chained), c.lastHash.toStdString()}));
    for (const auto &s : c.stretches) {
        const std::string lines = linesText(s.first, s.last);
        // The signer is tested first, so withoutKey only decides between the two wordings for
        // unsigned lines.
        printLine(!s.signer.empty() ? texts::Tr(texts::kHistorySignedBy, {lines, s.signer})
                  : s.withoutKey    ? texts::Tr(texts::kHistoryMadeWithoutKey, {lines})
                                    : texts::Tr(texts::kHistoryNotSigned, {lines}));
    }
    if (c.headLine > 0)
        printLine(texts::Tr(texts::kHistoryHeadAt, {std::to_string(c.headLine), std::to_string(c.lines)}));
    for (const auto &u : c.unfinished)
        printLine(
            texts::Tr(texts::kHistoryUnfinished, {std::to_string(u.line), u.started.operation, meterText(u.started),
                                                  u.started.time, joined(u.started.toSend)}));
    return status;
}

int head(const Options &o)
{
    std::string path;
    const auto text = readHistory(o, &path);
    if (!text)
        return kBadInput;
    // Only the chain is checked here: no key and no expected head are passed, so the result says
    // nothing about who signed.
    const files::ChainCheck c = files::CheckHistoryChain(*text, o.json ? static_cast<texts::Say>(texts::English)
                                                                       : static_cast<texts::Say>(texts::Tr));
    if (!c.whole) {
        if (o.json)
            printJson({{"file", q(path)},
                       {"whole", false},
                       {"line", c.brokenAt},
                       {"problem", q(c.problem)},
                       {"status", kDiffers}});
        else
            printLine(texts::Tr(texts::kHistoryBroken, {path, std::to_string(c.brokenAt), c.problem}));
        return kDiffers;
    }
    if (o.json)
        printJson(
            {{"file", q(path)}, {"sha256", QString::fromLatin1(c.lastHash)}, {"lines", c.lines}, {"status", kOk}});
    else
        std::printf("%s %d\n", c.lastHash.constData(), c.lines);
    return kOk;
}

int createKey(const Options &o)
{
    const std::string path = files::SigningKeyPath();
    std::string publicHex, why;
    // On failure nothing but the refusal is printed, and its reason appears in the same words in
    // text and JSON.
    if (!files::CreateSigningKey(path, &publicHex, &why)) {
        PrintRefusal(why, kNotSaved, o.json);
        return kNotSaved;
    }
    // Shows where the key was put and its public half, which is what --key of verify takes.
    if (o.json)
        printJson({{"key", q(path)}, {"publicKey", q(publicHex)}, {"status", kOk}});
    else
        printLine(texts::Tr(texts::kHistoryKeyMade, {path, publicHex}));
    return kOk;
}

} // namespace

int RunHistoryVerify(const Options &o)
{
    // The status is held so that the flush happens whichever way verify returned.
    const int status = verify(o);
    std::fflush(stdout);
    return status;
}

int RunHistoryHead(const Options &o)
{
    const int status = head(o);
    std::fflush(stdout);
    return status;
}

int RunHistoryKeyCreate(const Options &o)
{
    const int status = createKey(o);
    std::fflush(stdout);
    return status;
}

} // namespace cli
