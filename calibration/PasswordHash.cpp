// SPDX-License-Identifier: MIT
#include "PasswordHash.h"

#include <QByteArray>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace calibration {

namespace {

// Turns a password into a salted text record and checks typed passwords against such records.
// MakePasswordRecord joins scheme, iteration count, salt and hash with '$'. PasswordMatches parses
// them back, derives again with the record's own salt and count, and compares. The count can
// therefore change here while older records still match, but another key length would make parse
// refuse them.
constexpr int kIterations = 60000;
constexpr int kKeyLength = 32;
const char *const kScheme = "pbkdf2-sha256";

struct Record {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// Nothing but the allowed characters: toInt and fromHex would pass over
// blanks and other bytes, so a damaged record could still read.
bool allOf(const QString &text, const char *allowed)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [allowed](QChar c) {
        return c.unicode() > 0 && c.unicode() < 0x80 && std::strchr(allowed, char(c.unicode())) != nullptr;
    });
}

bool parse(const std::string &text, Record *record)
{
    const QStringList parts = QString::fromStdString(text).split('$');
    if (parts.size() != 4 || parts[0] != QLatin1String(kScheme))
        return false;
    const char *const hex = "0123456789abcdefABCDEF";
    // Two hex digits make one byte, so an odd number of digits cannot be a whole salt or hash.
    if (!allOf(parts[1], "0123456789") || !allOf(parts[2], hex) || !allOf(parts[3], hex) || parts[2].size() % 2 != 0 ||
        parts[3].size() % 2 != 0)
        return false;
    bool ok = false;
    // The text is all digits by now, but it can still overflow an int: 99999999999 sets ok to
    // false.
    record->iterations = parts[1].toInt(&ok);
    record->salt = QByteArray::fromHex(parts[2].toLatin1());
    record->hash = QByteArray::fromHex(parts[3].toLatin1());
    // The upper bound limits how much work a record can demand of derive. A record made here has
    // 60000 iterations, 32 hex digits of salt (16 bytes) and 64 of hash (32 bytes), and passes.
    return ok && record->iterations > 0 && record->iterations <= 10'000'000 && record->salt.size() >= 8 &&
           record->hash.size() == kKeyLength;
}

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, kKeyLength);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of all bytes without leaving early, so the time does not show
    // where the first mismatch lies. A pair 0x41 and 0x43 leaves 0x02 set, which no later byte can
    // clear.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

std::string MakePasswordRecord(const std::string &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Overwrites all 16 uninitialized bytes from the system's random source.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = derive(QByteArray::fromStdString(password), salt, kIterations);
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + salt.toHex().toStdString() + "$" +
           hash.toHex().toStdString();
}

bool IsPasswordRecord(const std::string &record)
{
    Record r;
    return parse(record, &r);
}

bool PasswordMatches(const std::string &record, const std::string &typed)
{
    Record r;
    if (!parse(record, &r))
        return false;
    QByteArray password = QByteArray::fromStdString(typed);
    const bool match = sameBytes(derive(password, r.salt, r.iterations), r.hash);
    password.fill('\0');
    return match;
}

} // namespace calibration
