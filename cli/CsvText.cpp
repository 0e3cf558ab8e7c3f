#include "CsvText.h"

#include "texts/CommandLineTexts.h"

namespace cli {

namespace {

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
        if (c.contains(',') || c.contains('"') || c.contains('\n') || c.contains('\r'))
            out.append('"' + QString(c).replace("\"", "\"\"") + '"');
        else
            out.append(c);
    }
    return out.join(',') + "\r\n";
}

} // namespace cli
