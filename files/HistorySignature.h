// SPDX-License-Identifier: MIT
// A history record's signature.  A signed record's line is its compact JSON
// (the "signer" key among the others) with one key added at its end:
// "signature", the hex Ed25519 signature of the line's bytes before that
// key with the closing brace.  So the exact bytes are signed, the chain's
// hash of the line before included, and the line stays one JSON object.
#pragma once

#include "SigningKey.h"

#include <QByteArray>

#include <string>

namespace files {

constexpr const char *kSignerKey = "signer";       // the public key, hex
constexpr const char *kSignatureKey = "signature"; // of the rest of the line
constexpr const char *kUnsignedKey = "unsigned";   // why a record made now carries no signature

// `json`: a record's compact JSON object, "signer" in it.
QByteArray SignedLine(const QByteArray &json, const SigningKey &key);

struct LineSignature {
    enum State { None, Good, Bad } state = None;
    std::string signer; // hex, as the line names it
};

// What the line's signature says: None for a line that carries neither
// signer nor signature, Bad for one whose signature is missing, misplaced
// or does not match.
LineSignature CheckLineSignature(const QByteArray &line);

} // namespace files
