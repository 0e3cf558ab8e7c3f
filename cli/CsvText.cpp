// SPDX-License-Identifier: MIT
#include "CsvText.h"

#include "texts/CommandLineTexts.h"

#include <QRegularExpression>

namespace cli {

namespace {

// What a spreadsheet takes for the start of a formula.
bool formulaStart(QChar c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool number(const QString &cell)
{
    static const QRegularExpression plain("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$");
    return plain.match(cell).hasMatch();
}

// Apostrophes, if any, then the start of a formula: with one apostrophe
// more than the cell holds, a quoted cell is text to a spreadsheet.
bool formulaAfterApostrophes(const QString &cell)
{
    qsizetype i = 0;
    while (i < cell.size() && cell[i] == '\'')
        ++i;
    return i < cell.size() && formulaStart(cell[i]);
}

// A cell a spreadsheet would run as a formula ("=HYPERLINK(...)", "-2+3"),
// but not a number ("-5.250" stays a number); and one that begins with
// apostrophes before such a start, so that the apostrophe the reader takes
// off gives it back whole.
bool needsTextMark(const QString &cell)
{
    return formulaAfterApostrophes(cell) && (cell.startsWith('\'') || !number(cell));
}

bool blank(const QStringList &cells)
{
    for (const QString &c : cells)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

bool ParseCsv(const QString &text, std::vector<CsvRow> *rows, Message *error)
{
    CsvRow row{1, {}};
    QString cell;
    int line = 1;
    bool quoted = false;     // inside quotes
    bool afterQuote = false; // the cell's closing quote was read
    int quoteLine = 0;
    auto endCell = [&] {
        // The apostrophe CsvLine puts before a formula-like cell is ours,
        // not the cell's.
        if (afterQuote && cell.startsWith('\'') && formulaAfterApostrophes(cell))
            cell.remove(0, 1);
        row.cells.append(cell);
        cell.clear();
        afterQuote = false;
    };
    auto endRow = [&] {
        endCell();
        if (!blank(row.cells))
            rows->push_back(row);
        row = CsvRow{line, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                afterQuote = true;
            } else {
                line += c == '\n';
                cell += c;
            }
            continue;
        }
        if (c == ',') {
            endCell();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++line;
            endRow();
        } else if (afterQuote) {
            *error = Say(texts::kCsvTextAfterQuote, {std::to_string(line)});
            return false;
        } else if (c == '"' && cell.isEmpty()) {
            quoted = true;
            quoteLine = line;
        } else if (c == '"') {
            *error = Say(texts::kCsvQuoteInside, {std::to_string(line)});
            return false;
        } else {
            cell += c;
        }
    }
    if (quoted) {
        *error = Say(texts::kCsvQuoteOpen, {std::to_string(quoteLine)});
        return false;
    }
    endRow();
    return true;
}

QString CsvLine(const QStringList &cells)
{
    QStringList out;
    for (const QString &c : cells) {
        if (needsTextMark(c))
            out.append("\"'" + QString(c).replace("\"", "\"\"") + '"');
        else if (c.contains(',') || c.contains('"') || c.contains('\n') || c.contains('\r'))
            out.append('"' + QString(c).replace("\"", "\"\"") + '"');
        else
            out.append(c);
    }
    return out.join(',') + "\r\n";
}

} // namespace cli
