// The audit as text and as CSV.
#include "CsvText.h"
#include "FleetAuditSheet.h"

#include <QSaveFile>

#include <algorithm>
#include <array>

namespace cli {

namespace {

using Row = std::array<std::string, 5>;

std::string padded(const std::string &text, size_t width)
{
    // Widths count characters, not UTF-8 bytes.
    const size_t shown = size_t(QString::fromStdString(text).size());
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

} // namespace

std::string AuditSummary(const AuditSheet &sheet)
{
    int clean = 0, drifted = 0, fields = 0, notRead = 0;
    for (const AuditedMeter &m : sheet.meters) {
        if (!m.meter.empty() && m.drifts.empty() && m.status == 0)
            ++clean;
        else if (!m.drifts.empty())
            ++drifted;
        else
            ++notRead;
        fields += int(m.drifts.size());
    }
    const size_t n = sheet.meters.size();
    return std::to_string(n) + (n == 1 ? " meter: " : " meters: ") + std::to_string(clean) + " as the manifest says, " +
           std::to_string(drifted) + " drifted (" + std::to_string(fields) +
           (fields == 1 ? " field), " : " fields), ") + std::to_string(notRead) + " not read";
}

std::vector<std::string> AuditTable(const AuditSheet &sheet)
{
    std::vector<Row> rows{{"TAG", "PORT", "FIELD", "EXPECTED", "ACTUAL"}};
    for (const AuditedMeter &m : sheet.meters) {
        if (m.meter.empty() || (m.status != 0 && m.drifts.empty()))
            rows.push_back({m.tag, m.port, "not read: " + m.error, "", ""});
        else if (m.drifts.empty())
            rows.push_back({m.tag, m.port, "as the manifest says", "", ""});
        for (const Drift &d : m.drifts)
            rows.push_back({m.tag, m.port, d.field, d.expected, d.actual});
    }
    // The last column and a note that runs on are not padded.
    std::array<size_t, 4> width{};
    for (const Row &r : rows)
        for (size_t c = 0; c < width.size(); ++c)
            if (c < 2 || !r[3].empty())
                width[c] = std::max(width[c], size_t(QString::fromStdString(r[c]).size()));
    std::vector<std::string> lines;
    for (const Row &r : rows) {
        std::string line;
        for (size_t c = 0; c < width.size(); ++c)
            line += padded(r[c], width[c]) + "  ";
        line += r[4];
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    lines.push_back(AuditSummary(sheet));
    return lines;
}

bool WriteAuditCsv(const std::string &path, const AuditSheet &sheet, std::string *why)
{
    QString text = CsvLine({"tag", "field", "expected", "actual"});
    auto q = [](const std::string &s) { return QString::fromStdString(s); };
    for (const AuditedMeter &m : sheet.meters) {
        if (m.meter.empty() || (m.status != 0 && m.drifts.empty()))
            text += CsvLine({q(m.tag), "", "", "not read: " + q(m.error)});
        for (const Drift &d : m.drifts)
            text += CsvLine({q(m.tag), q(d.field), q(d.expected), q(d.actual)});
    }
    QSaveFile file(q(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *why = file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace cli
