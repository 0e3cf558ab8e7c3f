// SPDX-License-Identifier: MIT
// The history as a chain: each record carries the SHA-256 of the line
// before it (the first line of a file, of nothing), so a record altered,
// removed, reordered or inserted afterwards shows.  Records from before the
// chain carry none; the first chained record hashes the last of them.
//
// The chain alone proves nothing against someone who can write the file:
// they can recompute every later hash.  A signed record (HistorySignature.h)
// can only be made with the secret key, and its signature covers the hash
// of the line before it, so a signed stretch cannot be altered, reordered or
// have records taken out of its middle without the key.  Records cut off the
// end, all of them, leave a shorter chain that is whole: only the head (the
// last line's hash) kept elsewhere shows that.
#pragma once

#include "ChangeHistory.h"
#include "SigningKey.h"

#include "texts/UserTexts.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

namespace files {

// The key under which a record keeps its predecessor's hash.
constexpr const char *kPreviousRecordHash = "previousSha256";

// The hex SHA-256 of a line as the file holds it, without its line end.
QByteArray LineHash(const QByteArray &line);

// The record's line (compact JSON, with its line end) with the hash of the
// last line of the file at `path` put in (of nothing for a new file),
// signed with `key` when given.  After a last line cut short it starts with
// a line end, so the record has a line of its own.  The caller holds the
// file against other writers until the line is written.
QByteArray ChainedLine(const std::string &path, QJsonObject record, const SigningKey *key);

struct ChainCheck {
    bool whole = true;
    int lines = 0;       // the lines of the file
    int chained = 0;     // of them, records that carry a hash
    int brokenAt = 0;    // the first line altered or inserted, or the last before a gap
    std::string problem; // what happened there
    QByteArray lastHash; // of the last line: what the next record will carry
};

// A run of lines with the same signer.
struct SignedStretch {
    int first = 0;
    int last = 0;
    std::string signer;      // hex public key; empty: not signed
    bool withoutKey = false; // not signed, and the records say they were made without a key
};

// A started record with no outcome after it.
struct UnfinishedOperation {
    int line = 0;
    ChangeRecord started;
};

struct HistoryCheck : ChainCheck {
    std::vector<SignedStretch> stretches;
    std::vector<UnfinishedOperation> unfinished;
    int headLine = 0; // the line the head given names
};

struct HistoryExpectations {
    std::optional<PublicKey> key; // every signed record must be signed by it, and one at least
    QByteArray head;              // the hash of a line the history must still hold
};

// The chain, then the signatures (a signature that does not match, an
// unsigned record after a signed one, a signer other than the key
// expected), then the head; the first fault found ends the check.  The
// stretches of signers and the operations that ended without a result are
// found in a history whose chain is whole; they are no fault.
HistoryCheck CheckHistory(const QByteArray &text, const HistoryExpectations &expected, texts::Say say = texts::Tr);

// The whole text of a history checked from its first line; the problem is
// worded by `say` (texts::English for what programs read).
ChainCheck CheckHistoryChain(const QByteArray &text, texts::Say say = texts::Tr);

} // namespace files
