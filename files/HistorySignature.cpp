// SPDX-License-Identifier: MIT
#include "HistorySignature.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace files {

namespace {

// Has to stay above kSuffixLength, which needs its size: both are set up at run time in the order
// written.
const QByteArray kSuffixStart = QByteArray(",\"") + kSignatureKey + "\":\"";
constexpr qsizetype kSignatureHexDigits = 2 * kSignatureBytes;
// ,"signature":"<hex>"}
const qsizetype kSuffixLength = kSuffixStart.size() + kSignatureHexDigits + 2;

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

} // namespace

QByteArray SignedLine(const QByteArray &json, const SigningKey &key)
{
    // Signs the object with its closing brace. The brace is then taken off and comes back after
    // the signature: {"a":1} becomes {"a":1,"signature":"..."}.
    const auto signature = key.sign(view(json));
    const QByteArray hex =
        QByteArray(reinterpret_cast<const char *>(signature.data()), qsizetype(signature.size())).toHex();
    return json.chopped(1) + kSuffixStart + hex + "\"}";
}

LineSignature CheckLineSignature(const QByteArray &line)
{
    LineSignature s;
    const QJsonObject whole = QJsonDocument::fromJson(line).object();
    const bool hasSigner = whole.contains(QLatin1String(kSignerKey));
    // Either key alone is enough to go on, so a signed line that lost one of them comes out Bad,
    // not None. A line that is no JSON object has neither.
    if (!hasSigner && !whole.contains(QLatin1String(kSignatureKey)))
        return s;
    // Holds for each early return below; only a signature that verifies changes it.
    s.state = LineSignature::Bad;
    s.signer = whole.value(QLatin1String(kSignerKey)).toString().toStdString();
    // Compares bytes, not parsed JSON, which would accept other spacing or key order. The length
    // comes first so that the positions below cannot be negative.
    if (line.size() < kSuffixLength || !line.endsWith("\"}") ||
        line.mid(line.size() - kSuffixLength, kSuffixStart.size()) != kSuffixStart)
        return s;
    const QByteArray signature = line.mid(line.size() - kSignatureHexDigits - 2, kSignatureHexDigits);
    // Undoes SignedLine: the suffix goes and the brace returns, giving the exact bytes that were
    // signed.
    const QByteArray signedPart = line.left(line.size() - kSuffixLength) + "}";
    // The signed part names the signer and carries no second signature.
    const QJsonObject inner = QJsonDocument::fromJson(signedPart).object();
    const auto key = PublicKeyFromHex(s.signer);
    if (!key || inner.value(QLatin1String(kSignerKey)).toString().toStdString() != s.signer ||
        inner.contains(QLatin1String(kSignatureKey)))
        return s;
    if (VerifySignature(view(signedPart), view(signature), *key))
        s.state = LineSignature::Good;
    return s;
}

} // namespace files
