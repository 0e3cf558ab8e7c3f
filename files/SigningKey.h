// SPDX-License-Identifier: MIT
// The key that signs the history's records: an Ed25519 key pair
// (libsodium).  The secret stays in a file only its owner may read (mode
// 0600): "Quillspan/signing.key" in the user's config folder, or a site key
// named by QUILLSPAN_SIGNING_KEY.  Only the public key is ever shown; it is
// what an auditor checks the history against.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace files {

constexpr size_t kPublicKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;
using PublicKey = std::array<unsigned char, kPublicKeyBytes>;

class SigningKey {
public:
    SigningKey() = default;
    ~SigningKey(); // wipes the secret
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    // The public key as 64 hex digits: how records and people name it.
    std::string publicHex() const;
    // The detached signature of `message`.
    std::array<unsigned char, kSignatureBytes> sign(std::string_view message) const;

private:
    friend bool LoadSigningKey(const std::string &, SigningKey *, std::string *);
    friend bool CreateSigningKey(const std::string &, std::string *, std::string *);
    std::array<unsigned char, 64> secret_{}; // libsodium's form: seed, then public key
};

// QUILLSPAN_SIGNING_KEY when set, else the key in the user's config folder.
std::string SigningKeyPath();

// The key at `path`.  False when there is none (why empty) or it cannot be
// used (why says so, in English, for the record that goes unsigned).
bool LoadSigningKey(const std::string &path, SigningKey *key, std::string *why);

// A new key pair at `path` (its folder made, mode 0700), never over an
// existing file; its public key as hex.  False and why (worded by Tr) when
// it cannot be made.
bool CreateSigningKey(const std::string &path, std::string *publicHex, std::string *why);

// A public key from its 64 hex digits.
std::optional<PublicKey> PublicKeyFromHex(std::string_view hex);
bool VerifySignature(std::string_view message, std::string_view signatureHex, const PublicKey &key);

} // namespace files
