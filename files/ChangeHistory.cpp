#include "ChangeHistory.h"

#include "HistoryChain.h"
#include "UserData.h"

#include "comms/ReplyValues.h"
#include "device/MeterKind.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <deque>
#include <mutex>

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

ChangeRecord fromJson(const QJsonObject &o)
{
    ChangeRecord r;
    r.time = o["time"].toString().toStdString();
    r.operation = o["operation"].toString().toStdString();
    r.port = o["port"].toString().toStdString();
    r.meter = o["meter"].toString().toStdString();
    r.version = o["version"].toString().toStdString();
    for (const auto &c : o["sent"].toArray())
        r.sent.push_back(c.toString().toStdString());
    r.outcome = o["outcome"].toString().toStdString();
    for (const auto &v : o["values"].toArray()) {
        const QJsonObject f = v.toObject();
        r.values.push_back({f["field"].toString().toStdString(), f["before"].toString().toStdString(),
                            f["after"].toString().toStdString()});
    }
    return r;
}

// The latest `count` of the lines given that are records; others are passed over.
class LatestRecords {
public:
    explicit LatestRecords(int count) : count_(count) {}
    void take(const QByteArray &line)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (!doc.isObject())
            return;
        last_.push_back(doc.object());
        if (int(last_.size()) > count_)
            last_.pop_front();
    }
    std::vector<ChangeRecord> records() const
    {
        std::vector<ChangeRecord> out;
        for (const auto &o : last_)
            out.push_back(fromJson(o));
        return out;
    }

private:
    int count_;
    std::deque<QJsonObject> last_;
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

bool AppendChangeRecord(ChangeRecord record, const std::string &path)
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
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Other programs append too: the last line is read and the record
    // chained to it under one lock.
    ::flock(fd, LOCK_EX);
    const QByteArray chained = ChainedLine(file, line);
    const ssize_t written = ::write(fd, chained.constData(), size_t(chained.size()));
    const bool closed = ::close(fd) == 0;
    return written == chained.size() && closed;
}

std::vector<ChangeRecord> LastChangeRecords(int count, const std::string &path)
{
    QFile file(q(path.empty() ? HistoryPath() : path));
    if (count <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    // Line by line: the file grows for good, and only its end is wanted.
    LatestRecords latest(count);
    while (!file.atEnd())
        latest.take(file.readLine());
    return latest.records();
}

std::string EncodeChangeRecord(const ChangeRecord &record)
{
    return toLine(record).toStdString();
}

std::vector<ChangeRecord> DecodeChangeRecords(std::string_view text, int count)
{
    LatestRecords latest(count);
    while (count > 0 && !text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        latest.take(QByteArray(line.data(), qsizetype(line.size())));
    }
    return latest.records();
}

} // namespace files
