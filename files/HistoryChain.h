// The history as a chain: each record carries the SHA-256 of the line
// before it (the first line of a file, of nothing), so a record altered,
// removed or inserted afterwards shows.  Records from before the chain
// carry none; the first chained record hashes the last of them.
#pragma once

#include "texts/UserTexts.h"

#include <QByteArray>

#include <string>

namespace files {

// The key under which a record keeps its predecessor's hash.
constexpr const char *kPreviousRecordHash = "previousSha256";

// The hex SHA-256 of a line as the file holds it, without its line end.
QByteArray LineHash(const QByteArray &line);

// The record's line (JSON, with its line end) with the hash of the last
// line of the file at `path` put in (of nothing for a new file).  After a
// last line cut short it starts with a line end, so the record has a line
// of its own.  The caller holds the file against other writers until the
// line is written.
QByteArray ChainedLine(const std::string &path, const QByteArray &line);

struct ChainCheck {
    bool whole = true;
    int lines = 0;       // the lines of the file
    int chained = 0;     // of them, records that carry a hash
    int brokenAt = 0;    // the first line altered or inserted, or the last before a gap
    std::string problem; // what happened there
    QByteArray lastHash; // of the last line: what the next record will carry
};

// The whole text of a history checked from its first line; the problem is
// worded by `say` (texts::English for what programs read).
ChainCheck CheckHistoryChain(const QByteArray &text, texts::Say say = texts::Tr);

} // namespace files
