// SPDX-License-Identifier: MIT
// The audit as text and as CSV.
#include "CsvText.h"
#include "FleetAuditSheet.h"

#include "files/DurableSave.h"
#include "texts/CommandLineTexts.h"

#include <algorithm>
#include <array>

namespace cli {

namespace {

using namespace texts;
using Row = std::array<std::string, 5>;

// Renders an audit sheet as an aligned text table or as CSV, and counts its meters for the summary
// that closes the table. A meter with no meter text, or with a non-zero status and no drifts, is
// shown as not read. One with drifts gets a row for each, whatever its status. A meter that
// matches its manifest gets a note in the table but no row in the CSV.
std::string padded(const std::string &text, size_t width)
{
    // Widths count characters, not UTF-8 bytes.
    const size_t shown = size_t(QString::fromStdString(text).size());
    // The comparison keeps the unsigned subtraction from wrapping: text of 9 in a width of 6 gets
    // no spaces, where 6 - 9 would ask for an enormous string.
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

} // namespace

std::string AuditSummary(const AuditSheet &sheet)
{
    int clean = 0, drifted = 0, fields = 0, notRead = 0;
    for (const AuditedMeter &m : sheet.meters) {
        // Each meter lands in exactly one count, so the three add up to the number of meters.
        // Drifts are tested before the status can mean not read, so a meter with a non-zero status
        // and two drifts adds one to drifted and two to fields.
        if (!m.meter.empty() && m.drifts.empty() && m.status == 0)
            ++clean;
        else if (!m.drifts.empty())
            ++drifted;
        else
            ++notRead;
        fields += int(m.drifts.size());
    }
    const size_t n = sheet.meters.size();
    return Tr(kAuditSummary,
              {n == 1 ? Tr(kAuditOneMeter) : Tr(kAuditMeters, {std::to_string(n)}), std::to_string(clean),
               std::to_string(drifted), fields == 1 ? Tr(kAuditOneField) : Tr(kAuditFields, {std::to_string(fields)}),
               std::to_string(notRead)});
}

std::vector<std::string> AuditTable(const AuditSheet &sheet)
{
    auto heading = [](UserText t) { return QString::fromStdString(Tr(t)).toUpper().toStdString(); };
    std::vector<Row> rows{{heading(kAuditTag), heading(kAuditPort), heading(kAuditField), heading(kAuditExpected),
                           heading(kAuditActual)}};
    for (const AuditedMeter &m : sheet.meters) {
        if (m.meter.empty() || (m.status != 0 && m.drifts.empty()))
            rows.push_back({m.tag, m.port, Tr(kAuditNotRead, {m.error}), "", ""});
        else if (m.drifts.empty())
            rows.push_back({m.tag, m.port, Tr(kAuditAsManifest), "", ""});
        for (const Drift &d : m.drifts)
            rows.push_back({m.tag, m.port, d.field, d.expected, d.actual});
    }
    // The last column and a note that runs on are not padded.
    std::array<size_t, 4> width{};
    // An empty expected cell marks a note row, which counts towards the tag and port widths but
    // not the field width. With the tags TT-1 and TT-101 the first column is 6 wide, so TT-1 is
    // followed by two spaces of padding and the two that separate columns.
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
        // Removes the padding that note rows collect after their text. On a line of nothing but
        // spaces the search gives npos, and npos + 1 is 0, so the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    // AuditFleet inserts its notes just before the last line, so the summary has to stay last and
    // the result is never empty.
    lines.push_back(AuditSummary(sheet));
    return lines;
}

bool WriteAuditCsv(const std::string &path, const AuditSheet &sheet, std::string *why)
{
    // Scripts read the first four columns as the manifest writes them; the
    // names beside them are for people, numbers still as the meter keeps them.
    // Written a row at a time: an audit of any length takes a row's memory.
    auto q = [](const std::string &s) { return QString::fromStdString(s); };
    // The C locale keeps the decimal point a point whatever the user's settings, so it can't be
    // mistaken for a cell separator.
    const QLocale c = QLocale::c();
    auto rows = [&](QIODevice &file) {
        auto put = [&](const QStringList &cells) {
            const QByteArray line = CsvLine(cells).toUtf8();
            // QIODevice::write gives the number of bytes taken, or -1 on error. Anything but the
            // full line ends the rows with false.
            return file.write(line) == line.size();
        };
        if (!put({"tag", "field", "expected", "actual", "fieldName", "expectedName", "actualName"}))
            return false;
        for (const AuditedMeter &m : sheet.meters) {
            if ((m.meter.empty() || (m.status != 0 && m.drifts.empty())) &&
                !put({q(m.tag), "", "", q(Tr(kAuditNotRead, {m.error})), "", "", ""}))
                return false;
            for (const Drift &d : m.drifts)
                if (!put({q(m.tag), q(d.field), q(d.expected), q(d.actual), q(DriftLabel(d)),
                          q(ExpectedWords(d, sheet.names, c)), q(ActualWords(d, sheet.names, c))}))
                    return false;
        }
        return true;
    };
    return files::SaveWhole(path, rows, why);
}

} // namespace cli
