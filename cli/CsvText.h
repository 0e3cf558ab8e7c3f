// SPDX-License-Identifier: MIT
// Comma-separated text as spreadsheets write it: cells split by commas,
// rows by line ends (CRLF or LF); a cell in double quotes may hold commas,
// line ends and doubled quotes.
#pragma once

#include "Message.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace cli {

struct CsvRow {
    int line; // where the row starts, from 1
    QStringList cells;
};

// False, and where and why in *error, on a quote left open or text after a
// closing quote.  Rows with no text in any cell are left out.  A quoted
// cell that begins with an apostrophe before =, +, -, @, a tab or a
// carriage return loses that apostrophe: CsvLine's mark, and a
// spreadsheet's, that the cell is text.
bool ParseCsv(const QString &text, std::vector<CsvRow> *rows, Message *error);

// One row, with its CRLF; a cell is quoted when it holds a comma, a quote
// or a line end.  A cell a spreadsheet would take for a formula (one that
// begins with =, +, -, @, a tab or a carriage return and is not a number)
// is quoted with an apostrophe before it, so that it shows as text.
QString CsvLine(const QStringList &cells);

} // namespace cli
