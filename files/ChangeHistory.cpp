#include "ChangeHistory.h"

#include "DataFileOpen.h"
#include "HistoryChain.h"
#include "LinesFromEnd.h"
#include "UserData.h"

#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "texts/CoreReasonTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace files {

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

QByteArray toLine(const ChangeRecord &r)
{
    QJsonArray sent;
    for (const auto &c : r.sent)
        sent.append(q(c));
    QJsonArray values;
    for (const auto &v : r.values) {
        QJsonObject o{{"field", q(v.field)}, {"after", q(v.other)}};
        if (!v.meter.empty())
            o["before"] = q(v.meter);
        values.append(o);
    }
    QJsonObject o{{"time", q(r.time)},      {"operation", q(r.operation)}, {"port", q(r.port)},
                  {"meter", q(r.meter)},    {"version", q(r.version)},     {"sent", sent},
                  {"outcome", q(r.outcome)}};
    if (!values.isEmpty())
        o["values"] = values;
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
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

std::optional<ChangeRecord> fromJson(const QJsonObject &o)
{
    ChangeRecord r;
    const QJsonArray sent = o["sent"].toArray();
    const QJsonArray values = o["values"].toArray();
    bool fits = sent.size() <= kMostEntries && values.size() <= kMostEntries && text(o["time"], &r.time) &&
                text(o["operation"], &r.operation) && text(o["port"], &r.port) && text(o["meter"], &r.meter) &&
                text(o["version"], &r.version) && text(o["outcome"], &r.outcome);
    for (qsizetype i = 0; fits && i < sent.size(); ++i)
        fits = text(sent[i], &r.sent.emplace_back());
    for (qsizetype i = 0; fits && i < values.size(); ++i) {
        const QJsonObject f = values[i].toObject();
        device::FieldValues &v = r.values.emplace_back();
        fits = text(f["field"], &v.field) && text(f["before"], &v.meter) && text(f["after"], &v.other);
    }
    return fits ? std::optional(std::move(r)) : std::nullopt;
}

// A line of the history as a record, or nothing when it is not one (damaged,
// or beyond the limits above).
std::optional<ChangeRecord> decodeLine(std::string_view line)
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

// Collects the latest `count` records from lines handed over newest first.
class LatestRecords {
public:
    explicit LatestRecords(int count) : count_(count) {}
    bool take(std::string_view line)
    {
        if (auto r = decodeLine(line))
            newestFirst_.push_back(std::move(*r));
        return int(newestFirst_.size()) < count_;
    }
    std::vector<ChangeRecord> records() const { return {newestFirst_.rbegin(), newestFirst_.rend()}; }

private:
    int count_;
    std::vector<ChangeRecord> newestFirst_;
};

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
    if (record.time.empty()) {
        const QDateTime now = QDateTime::currentDateTime();
        record.time = now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
    }
    const QByteArray line = toLine(record);
    QDir().mkpath(QFileInfo(q(file)).absolutePath());

    // One write of the whole line to a file opened for appending: records of
    // meters served at the same time (threads or processes) never interleave.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const int fd = OpenDataFile(file, O_WRONLY | O_APPEND | O_CREAT, why);
    if (fd < 0)
        return false;
    // Other programs append too: the last line is read and the record
    // chained to it under one lock.
    ::flock(fd, LOCK_EX);
    const QByteArray chained = ChainedLine(file, line);
    const ssize_t written = ::write(fd, chained.constData(), size_t(chained.size()));
    // The record of a change the meter took must outlast a power cut that
    // follows the operation's report.
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    const bool done = written == chained.size() && synced && closed;
    if (!done && why)
        *why = texts::Tr(texts::kRecordNotWritten, {file});
    return done;
}

std::vector<ChangeRecord> LastChangeRecords(int count, const std::string &path, std::string *why)
{
    if (count <= 0)
        return {};
    const std::string file = path.empty() ? HistoryPath() : path;
    const int fd = OpenDataFile(file, O_RDONLY, why);
    if (fd < 0) {
        if (why && fd == kCannotOpen && !QFileInfo::exists(q(file)))
            why->clear(); // nothing recorded yet
        return {};
    }
    LatestRecords latest(count);
    ReadLinesFromEnd(fd, kLongestLine, kScanLimit, [&](std::string_view line) { return latest.take(line); });
    ::close(fd);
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
