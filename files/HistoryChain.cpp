// SPDX-License-Identifier: MIT
#include "HistoryChain.h"

#include "HistorySignature.h"
#include "PlainFile.h"

#include "texts/CoreReasonTexts.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace files {

namespace {

// The step of the backward search; it sets how many reads a long line takes, not what is found.
constexpr qint64 kChunk = 4096;

// The file's last line (without its line end) and whether that line end is
// missing; read from the end, as the file only grows.
QByteArray lastLine(int fd, bool *cut)
{
    *cut = false;
    FileFacts facts;
    if (!FactsOf(fd, &facts) || facts.size == 0)
        return {};
    char last = 0;
    if (!ReadAt(fd, &last, 1, facts.size - 1))
        return {};
    *cut = last != '\n';
    // The line's own line end is left out of the search, or it would be found first. "ab\ncd\n"
    // has size 6 and end 5, "ab\ncd" has size 5 and end 5; both give start 3 and the line "cd".
    const qint64 end = *cut ? facts.size : facts.size - 1;
    qint64 start = end;
    QByteArray chunk;
    while (start > 0) {
        // Steps back without overlap: with end at 9999 and no line end found, the reads start at
        // 5903, 1807 and 0. Reaching 0 means the file's first line is also its last.
        const qint64 from = std::max<qint64>(0, start - kChunk);
        chunk.resize(start - from);
        if (!ReadAt(fd, chunk.data(), size_t(chunk.size()), from))
            return {};
        const qsizetype newline = chunk.lastIndexOf('\n');
        if (newline >= 0) {
            start = from + newline + 1;
            break;
        }
        start = from;
    }
    QByteArray line(end - start, Qt::Uninitialized);
    if (!line.isEmpty() && !ReadAt(fd, line.data(), size_t(line.size()), start))
        return {};
    return line;
}

// Empty for a line that is no JSON object as well as for a record without a hash;
// CheckHistoryChain tells the two apart where it matters.
QByteArray previousOf(const QByteArray &line)
{
    const QJsonDocument doc = QJsonDocument::fromJson(line);
    if (!doc.isObject())
        return {};
    return doc.object().value(QLatin1String(kPreviousRecordHash)).toString().toLatin1();
}

} // namespace

// Taken over the stored bytes, a signature included, so a changed signature breaks the link to the
// next line as well.
QByteArray LineHash(const QByteArray &line)
{
    return QCryptographicHash::hash(line, QCryptographicHash::Sha256).toHex();
}

QByteArray ChainedLine(const std::string &path, QJsonObject record, const SigningKey *key)
{
    bool cut = false;
    const int fd = OpenWithoutWaiting(path, FileUse::Read);
    // A file that cannot be opened, such as one not made yet, counts as an empty line, so the
    // record carries the hash of nothing as a first record does.
    const QByteArray before = fd < 0 ? QByteArray() : lastLine(fd, &cut);
    if (fd >= 0)
        CloseFile(fd);
    // Must be put in before the signing below, so that the signature covers the link.
    record[QLatin1String(kPreviousRecordHash)] = QString::fromLatin1(LineHash(before));
    const QByteArray json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    // A last line cut short is ended, not removed: it stays as a line of its own, and its hash is
    // the one this record carries.
    return (cut ? "\n" : "") + (key ? SignedLine(json, *key) : json) + '\n';
}

ChainCheck CheckHistoryChain(const QByteArray &text, texts::Say say)
{
    // Text that ends with a line end splits into one empty piece too many, which is dropped below;
    // an empty text thus has 0 lines.
    QList<QByteArray> lines = text.split('\n');
    const bool cut = !lines.last().isEmpty(); // no line end after the last line
    if (!cut)
        lines.removeLast();
    ChainCheck c;
    c.lines = int(lines.size());
    std::vector<QByteArray> hashes;
    std::map<QByteArray, int> lineOf; // hash -> the first line that has it
    for (const QByteArray &line : lines) {
        hashes.push_back(LineHash(line));
        // emplace keeps the earlier entry when two lines are identical.
        lineOf.emplace(hashes.back(), int(hashes.size()));
    }
    const QByteArray nothing = LineHash({});
    auto broken = [&](int at, std::string problem) {
        c.whole = false;
        c.brokenAt = at;
        c.problem = std::move(problem);
        return c;
    };

    // Set by the first link that matches. Until then lines without a hash are accepted as older
    // records; after it they break the chain.
    bool started = false;
    for (int i = 1; i <= c.lines; ++i) {
        const QByteArray previous = previousOf(lines[i - 1]);
        const std::string n = std::to_string(i);
        // Looked at only on reaching the last line, so a fault further up is reported first.
        if (i == c.lines && cut)
            return broken(i, say(texts::kChainCutShort, {n}));
        if (previous.isEmpty()) {
            if (started && !QJsonDocument::fromJson(lines[i - 1]).isObject())
                return broken(i, say(texts::kChainNotWhole, {n}));
            if (started)
                return broken(i, say(texts::kChainNoHash, {n}));
            continue; // a record from before the chain
        }
        ++c.chained;
        const QByteArray expected = i == 1 ? nothing : hashes[i - 2];
        if (previous == expected) {
            started = true;
            continue;
        }
        if (i == 1)
            return broken(i, say(texts::kChainNotFirst, {}));
        if (previous == nothing)
            return broken(1, i == 2 ? say(texts::kChainLineOneInserted, {})
                                    : say(texts::kChainLinesInsertedBefore, {std::to_string(i - 1)}));
        if (const auto found = lineOf.find(previous); found != lineOf.end() && found->second < i - 1) {
            const int first = found->second + 1;
            return broken(first, first == i - 1
                                     ? say(texts::kChainLineInserted, {std::to_string(first)})
                                     : say(texts::kChainLinesInserted, {std::to_string(first), std::to_string(i - 1)}));
        }
        if (i < c.lines && previousOf(lines[i]) == hashes[i - 2])
            return broken(i, say(texts::kChainLineInserted, {n}));
        // No earlier line has the hash carried here, so the line before no longer has the bytes
        // this one was chained to, or a line between them is gone.
        return broken(i - 1, say(texts::kChainAltered, {std::to_string(i - 1)}));
    }
    // Set only for a whole chain; an empty file gives the hash of nothing, as ChainedLine would.
    c.lastHash = c.lines > 0 ? hashes.back() : nothing;
    return c;
}

namespace {

// The signers' stretches; a fault ends them.
bool checkSignatures(const QList<QByteArray> &lines, const HistoryExpectations &expected, texts::Say say,
                     HistoryCheck *c)
{
    // Hex, to be compared with the signer as a line spells it; stays empty when no key is
    // expected.
    const std::string expectedHex =
        expected.key ? QByteArray(reinterpret_cast<const char *>(expected.key->data()), qsizetype(expected.key->size()))
                           .toHex()
                           .toStdString()
                     : std::string();
    std::string lastSigner; // of the latest signed line
    auto broken = [&](int at, std::string problem) {
        c->whole = false;
        c->brokenAt = at;
        c->problem = std::move(problem);
        return false;
    };
    for (int i = 1; i <= int(lines.size()); ++i) {
        const QByteArray &line = lines[i - 1];
        const LineSignature s = CheckLineSignature(line);
        const std::string n = std::to_string(i);
        if (s.state == LineSignature::Bad)
            return broken(i, say(texts::kSignatureBad, {n}));
        // Unsigned lines are accepted only before the first signed one.
        if (s.state == LineSignature::None && !lastSigner.empty())
            return broken(i, say(texts::kSignatureMissing, {n, lastSigner}));
        // Without an expected key a change of signer is no fault and merely begins another
        // stretch.
        if (s.state == LineSignature::Good && expected.key && s.signer != expectedHex)
            return broken(i, say(texts::kSignatureOtherKey, {n, s.signer}));
        if (s.state == LineSignature::Good)
            lastSigner = s.signer;
        const bool withoutKey = s.state == LineSignature::None &&
                                QJsonDocument::fromJson(line).object().contains(QLatin1String(kUnsignedKey));
        if (c->stretches.empty() || c->stretches.back().signer != s.signer ||
            c->stretches.back().withoutKey != withoutKey)
            c->stretches.push_back({i, i, s.signer, withoutKey});
        c->stretches.back().last = i;
    }
    // No single line is at fault here, so the last one is named, or 0 in an empty history.
    if (expected.key && lastSigner.empty())
        return broken(int(lines.size()), say(texts::kSignatureNoneByKey, {expectedHex}));
    return true;
}

// Walks from the end, so an outcome is met before its started record and its operationId is
// already in the set; an outcome placed above its started record does not count. Inserting at the
// front gives the result in file order.
std::vector<UnfinishedOperation> unfinishedOperations(const QList<QByteArray> &lines)
{
    std::vector<UnfinishedOperation> unfinished;
    std::set<std::string> finished;
    for (int i = int(lines.size()); i >= 1; --i) {
        const QByteArray &line = lines[i - 1];
        auto r = DecodeChangeRecord({line.constData(), size_t(line.size())});
        if (!r)
            continue;
        if (r->stage == kFinished)
            finished.insert(r->operationId);
        else if (r->stage == kStarted && !finished.contains(r->operationId))
            unfinished.insert(unfinished.begin(), {i, std::move(*r)});
    }
    return unfinished;
}

} // namespace

HistoryCheck CheckHistory(const QByteArray &text, const HistoryExpectations &expected, texts::Say say)
{
    HistoryCheck c;
    // Fills only the ChainCheck part; the stretches and unfinished operations stay empty when the
    // chain is broken.
    static_cast<ChainCheck &>(c) = CheckHistoryChain(text, say);
    if (!c.whole)
        return c;
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // the chain is whole: the text ends with a line end
    if (!checkSignatures(lines, expected, say, &c))
        return c;
    if (!expected.head.isEmpty()) {
        // The head may be any line, not just the last, since records may have been added after it
        // was noted. LineHash gives lower case, hence toLower().
        for (int i = 1; i <= int(lines.size()) && c.headLine == 0; ++i)
            if (LineHash(lines[i - 1]) == expected.head.toLower())
                c.headLine = i;
        if (c.headLine == 0) {
            c.whole = false;
            c.brokenAt = int(lines.size());
            c.problem = say(texts::kHeadMissing, {expected.head.toStdString()});
            return c;
        }
    }
    c.unfinished = unfinishedOperations(lines);
    return c;
}

} // namespace files
