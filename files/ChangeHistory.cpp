// SPDX-License-Identifier: MIT
#include "ChangeHistory.h"

#include "DataFileOpen.h"
#include "HistoryChain.h"
#include "HistorySignature.h"
#include "LinesFromEnd.h"
#include "PlainFile.h"
#include "SigningKey.h"
#include "UserData.h"

#include "comms/CommandSet.h"
#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "device/WriteSequence.h"
#include "texts/CoreReasonTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

namespace files {

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

QJsonArray texts(const std::vector<std::string> &list)
{
    QJsonArray a;
    for (const auto &t : list)
        a.append(q(t));
    return a;
}

QJsonObject toJson(const ChangeRecord &r)
{
    QJsonArray values;
    for (const auto &v : r.values) {
        QJsonObject o{{"field", q(v.field)}, {"after", q(v.other)}};
        if (!v.meter.empty())
            o["before"] = q(v.meter);
        values.append(o);
    }
    QJsonObject o{{"time", q(r.time)},      {"operation", q(r.operation)}, {"port", q(r.port)},
                  {"meter", q(r.meter)},    {"version", q(r.version)},     {"sent", texts(r.sent)},
                  {"outcome", q(r.outcome)}};
    if (!values.isEmpty())
        o["values"] = values;
    if (!r.stage.empty()) {
        o["stage"] = q(r.stage);
        o["operationId"] = q(r.operationId);
    }
    if (r.stage == kStarted)
        o["toSend"] = texts(r.toSend);
    return o;
}

QByteArray toLine(const ChangeRecord &r)
{
    return QJsonDocument(toJson(r)).toJson(QJsonDocument::Compact) + '\n';
}

// What the report shows of a record is small; a line or a field beyond
// these (no record this program writes comes near them) is passed over, so
// a hostile history costs neither time nor memory.  The longest field still
// holds any path a port may have.
constexpr size_t kLongestLine = 64 * 1024;
constexpr qsizetype kLongestField = 4096;
constexpr qsizetype kMostEntries = 64;
// How far back from the end a search for records goes.
constexpr size_t kScanLimit = 4 * 1024 * 1024;

// The text of `v` into `out`; false when it is longer than a field may be.
bool text(const QJsonValue &v, std::string *out)
{
    const QString s = v.toString();
    if (s.size() > kLongestField)
        return false;
    *out = s.toStdString();
    return true;
}

// The texts of `a` into `out`; false when there are more than a record may
// hold, or one is too long.
bool textList(const QJsonValue &a, std::vector<std::string> *out)
{
    const QJsonArray list = a.toArray();
    bool fits = list.size() <= kMostEntries;
    for (qsizetype i = 0; fits && i < list.size(); ++i)
        fits = text(list[i], &out->emplace_back());
    return fits;
}

std::optional<ChangeRecord> fromJson(const QJsonObject &o)
{
    ChangeRecord r;
    const QJsonArray values = o["values"].toArray();
    bool fits = values.size() <= kMostEntries && text(o["time"], &r.time) && text(o["operation"], &r.operation) &&
                text(o["port"], &r.port) && text(o["meter"], &r.meter) && text(o["version"], &r.version) &&
                text(o["outcome"], &r.outcome) && text(o["stage"], &r.stage) &&
                text(o["operationId"], &r.operationId) && textList(o["sent"], &r.sent) &&
                textList(o["toSend"], &r.toSend);
    for (qsizetype i = 0; fits && i < values.size(); ++i) {
        const QJsonObject f = values[i].toObject();
        device::FieldValues &v = r.values.emplace_back();
        fits = text(f["field"], &v.field) && text(f["before"], &v.meter) && text(f["after"], &v.other);
    }
    return fits ? std::optional(std::move(r)) : std::nullopt;
}

} // namespace

// A line of the history as a record, or nothing when it is not one (damaged,
// or beyond the limits above).
std::optional<ChangeRecord> DecodeChangeRecord(std::string_view line)
{
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    // Every record is one object: other lines need no parsing.
    if (line.size() > kLongestLine || line.size() < 2 || line.front() != '{' || line.back() != '}')
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(line.data(), qsizetype(line.size())));
    if (!doc.isObject())
        return std::nullopt;
    return fromJson(doc.object());
}

namespace {

// Collects the latest `count` operations from lines handed over newest
// first: an outcome comes before its started record, which is then passed
// over.
class LatestRecords {
public:
    explicit LatestRecords(int count) : count_(count) {}
    bool take(std::string_view line)
    {
        auto r = DecodeChangeRecord(line);
        if (!r)
            return true;
        if (r->stage == kFinished)
            finished_.insert(r->operationId);
        if (r->stage != kStarted || !finished_.contains(r->operationId))
            newestFirst_.push_back(std::move(*r));
        return int(newestFirst_.size()) < count_;
    }
    std::vector<ChangeRecord> records() const { return {newestFirst_.rbegin(), newestFirst_.rend()}; }

private:
    int count_;
    std::vector<ChangeRecord> newestFirst_;
    std::set<std::string> finished_;
};

// An id no other operation has: 128 random bits.
std::string newOperationId()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex().toStdString();
}

// The record's time, now, when it has none.
void stamp(ChangeRecord &record)
{
    if (record.time.empty()) {
        const QDateTime now = QDateTime::currentDateTime();
        record.time = now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
    }
}

} // namespace

std::string HistoryPath()
{
    return UserDataPath(kHistoryName);
}

ChangeRecord RecordFor(const char *operation, const std::string &port, float version, std::vector<std::string> sent,
                       std::string outcome, std::vector<device::FieldValues> values)
{
    ChangeRecord r;
    r.operation = operation;
    r.port = port;
    if (version > 0) {
        r.meter = device::ClassifyVersion(version).name;
        r.version = comms::FixedText(version, 2);
    }
    r.sent = std::move(sent);
    r.outcome = std::move(outcome);
    r.values = std::move(values);
    return r;
}

std::string CommandText(int command, float argument)
{
    std::string text = comms::EncodeCommand(command, argument);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

std::vector<std::string> WriteCommands(const editor::DeviceSettings &wanted, bool panelMount)
{
    std::vector<std::string> commands;
    for (const device::WriteStep &step : device::WriteSequence(wanted.inputClass, panelMount))
        commands.push_back(CommandText(device::StepCommand(step, wanted), device::StepValue(step, wanted)));
    return commands;
}

std::vector<device::FieldValues> WrittenValues(const editor::DeviceSettings *before,
                                               const editor::DeviceSettings &after, bool panelMount,
                                               size_t commandsSent)
{
    auto values = device::CompareFields(before ? *before : after, after, panelMount);
    values.resize(std::min(values.size(), commandsSent));
    if (!before)
        for (auto &v : values)
            v.meter.clear();
    return values;
}

bool AppendChangeRecord(ChangeRecord record, const std::string &path, std::string *why)
{
    const std::string file = path.empty() ? HistoryPath() : path;
    stamp(record);
    QJsonObject json = toJson(record);
    SigningKey key;
    std::string unsignedWhy;
    const bool signing = LoadSigningKey(SigningKeyPath(), &key, &unsignedWhy);
    if (signing)
        json[QLatin1String(kSignerKey)] = QString::fromStdString(key.publicHex());
    else
        json[QLatin1String(kUnsignedKey)] =
            QString::fromStdString(unsignedWhy.empty() ? texts::English(texts::kKeyNone) : unsignedWhy);
    QDir().mkpath(QFileInfo(q(file)).absolutePath());

    // One write of the whole line to a file opened for appending, under the
    // file's lock: records of meters served at the same time, by this
    // program's threads (each opens the file for itself, and flock excludes
    // every other open) or by other programs, never interleave, and each is
    // chained to the line before it.
    const int fd = OpenDataFile(file, FileUse::Append, why);
    if (fd < 0)
        return false;
    LockWholeFile(fd);
    FileFacts before;
    const bool sized = FactsOf(fd, &before);
    const QByteArray chained = ChainedLine(file, json, signing ? &key : nullptr);
    const std::ptrdiff_t written = WriteSome(fd, chained.constData(), size_t(chained.size()));
    bool done = written == chained.size();
    // A full disk takes part of a line: cut back to the last whole record,
    // or the chain would stay broken at this line for good.
    if (!done && sized && written > 0 && TruncateFile(fd, before.size))
        SyncFile(fd);
    // The record of a change the meter took must outlast a power cut that
    // follows the operation's report. The sync runs after the lock is let
    // go, so that meters served at once share the disk's flushes instead of
    // each waiting out the one before.
    UnlockWholeFile(fd);
    if (done && !SyncFile(fd)) {
        done = false;
        // Cut back only while this record is still the last line: a record
        // appended since is chained to it and keeps it.
        LockWholeFile(fd);
        FileFacts now;
        if (sized && FactsOf(fd, &now) && now.size == before.size + written && TruncateFile(fd, before.size))
            SyncFile(fd);
    }
    done = CloseFile(fd) && done;
    if (!done && why)
        *why = texts::Tr(texts::kRecordNotWritten, {file});
    return done;
}

RecordedOperation::RecordedOperation(const char *operation, const std::string &port, float version,
                                     std::vector<std::string> toSend, std::string path)
    : started_(RecordFor(operation, port, version, {}, {})), path_(std::move(path))
{
    started_.stage = kStarted;
    started_.operationId = newOperationId();
    started_.toSend = std::move(toSend);
    stamp(started_);
    // Synced before anything goes out; should it fail, the outcome still
    // has its chance, and only its failure is said.
    AppendChangeRecord(started_, path_);
}

bool RecordedOperation::finish(ChangeRecord outcome, std::string *why)
{
    if (finished_)
        return true;
    finished_ = true;
    outcome.stage = kFinished;
    outcome.operationId = started_.operationId;
    return AppendChangeRecord(std::move(outcome), path_, why);
}

std::vector<ChangeRecord> LastChangeRecords(int count, const std::string &path, std::string *why)
{
    if (count <= 0)
        return {};
    const std::string file = path.empty() ? HistoryPath() : path;
    const int fd = OpenDataFile(file, FileUse::Read, why);
    if (fd < 0) {
        if (why && fd == kCannotOpen && !QFileInfo::exists(q(file)))
            why->clear(); // nothing recorded yet
        return {};
    }
    LatestRecords latest(count);
    ReadLinesFromEnd(fd, kLongestLine, kScanLimit, [&](std::string_view line) { return latest.take(line); });
    CloseFile(fd);
    return latest.records();
}

std::string EncodeChangeRecord(const ChangeRecord &record)
{
    return toLine(record).toStdString();
}

std::vector<ChangeRecord> DecodeChangeRecords(std::string_view text, int count)
{
    if (count <= 0)
        return {};
    LatestRecords latest(count);
    TextLinesFromEnd(text, kLongestLine, [&](std::string_view line) { return latest.take(line); });
    return latest.records();
}

} // namespace files
