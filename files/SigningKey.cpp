// SPDX-License-Identifier: MIT
#include "SigningKey.h"

#include "DataFileOpen.h"
#include "DurableSave.h"
#include "PlainFile.h"
#include "UserData.h"

#include "texts/CoreReasonTexts.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sodium.h>

namespace files {

namespace {

// Makes, loads and uses an Ed25519 key pair kept on disk as hex. CreateSigningKey writes the 64
// secret bytes as 128 digits and a newline; LoadSigningKey takes back just that form and checks
// that its two halves belong together before the key may sign. Creating, loading and verifying
// each initialise libsodium first, while sign and publicHex leave that to whoever filled the key.
// Buffers that held the secret are wiped after use.
constexpr size_t kSecretHexDigits = 2 * 64;

// sodium_init gives 1 when it has already run and -1 on failure, so a test for 0 alone would fail
// from the second call on.
bool sodiumReady()
{
    return ::sodium_init() >= 0; // safe to call again, from any thread
}

template <size_t N> std::string hexOf(const std::array<unsigned char, N> &bytes)
{
    // sodium_bin2hex also writes a terminating zero: 32 bytes need room for 65 characters, and
    // pop_back leaves 64.
    std::string hex(2 * N + 1, '\0');
    ::sodium_bin2hex(hex.data(), hex.size(), bytes.data(), N);
    hex.pop_back();
    return hex;
}

// Exactly 2 * N hex digits into `bytes`.
template <size_t N> bool fromHex(std::string_view hex, std::array<unsigned char, N> *bytes)
{
    size_t length = 0;
    const char *end = nullptr;
    // Given an end pointer, sodium_hex2bin stops at the first character that is no hex digit and
    // still reports success, so the length and the end must be checked too.
    return hex.size() == 2 * N &&
           ::sodium_hex2bin(bytes->data(), N, hex.data(), hex.size(), nullptr, &length, &end) == 0 && length == N &&
           end == hex.data() + hex.size();
}

} // namespace

SigningKey::~SigningKey()
{
    ::sodium_memzero(secret_.data(), secret_.size());
}

std::string SigningKey::publicHex() const
{
    PublicKey pk{};
    ::crypto_sign_ed25519_sk_to_pk(pk.data(), secret_.data());
    return hexOf(pk);
}

std::array<unsigned char, kSignatureBytes> SigningKey::sign(std::string_view message) const
{
    std::array<unsigned char, kSignatureBytes> signature{};
    ::crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char *>(message.data()),
                           message.size(), secret_.data());
    return signature;
}

std::string SigningKeyPath()
{
    const QByteArray named = qgetenv("QUILLSPAN_SIGNING_KEY");
    if (!named.isEmpty())
        return named.toStdString();
    return UserConfigPath("Quillspan/signing.key");
}

bool LoadSigningKey(const std::string &path, SigningKey *key, std::string *why)
{
    // An empty reason with a false result means that there is no key, so an older text must not
    // linger here.
    why->clear();
    if (!sodiumReady()) {
        *why = texts::English(texts::kKeyNotUsable, {path, texts::English(texts::kKeyNoCrypto)});
        return false;
    }
    std::string openWhy;
    const int fd = OpenDataFile(path, FileUse::Read, &openWhy);
    if (fd < 0) {
        if (!(fd == kCannotOpen && !QFileInfo::exists(QString::fromStdString(path))))
            *why = texts::English(texts::kKeyNotUsable, {path, openWhy});
        return false; // no key: records say they were made without one
    }
    // One byte more than the 128 digits and their newline, so that a file that is too long shows
    // itself: 130 bytes read leave at least 129 after the newline is dropped, and fromHex refuses
    // them.
    char text[kSecretHexDigits + 2] = {};
    const std::ptrdiff_t got = ReadSome(fd, text, sizeof text);
    CloseFile(fd);
    std::string_view hex(text, got > 0 ? size_t(got) : 0);
    if (!hex.empty() && hex.back() == '\n')
        hex.remove_suffix(1);
    // Decodes straight into *key, which may therefore be changed even when the result is false.
    // The wipe must follow, as hex is a view of text.
    bool read = fromHex(hex, &key->secret_);
    ::sodium_memzero(text, sizeof text);
    if (read) { // the public half must be the seed's, or every signature fails
        std::array<unsigned char, 64> again{};
        PublicKey pk{};
        ::crypto_sign_seed_keypair(pk.data(), again.data(), key->secret_.data());
        read = ::sodium_memcmp(again.data(), key->secret_.data(), again.size()) == 0;
        ::sodium_memzero(again.data(), again.size());
    }
    if (!read) {
        *why = texts::English(texts::kKeyNotUsable, {path, texts::English(texts::kKeyDamaged)});
        return false;
    }
    return true;
}

bool CreateSigningKey(const std::string &path, std::string *publicHex, std::string *why)
{
    const auto fail = [&](const std::string &reason) {
        *why = texts::Tr(texts::kKeyNotMade, {path, reason});
        return false;
    };
    if (!sodiumReady())
        return fail(texts::Tr(texts::kKeyNoCrypto));
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    // Only a folder made here gets mode 0700; one that already exists keeps its own.
    if (!QDir(folder).exists() && (!QDir().mkpath(folder) || !MakeFolderPrivate(folder.toLocal8Bit().toStdString())))
        return fail(texts::Tr(texts::kKeyNoFolder, {folder.toStdString()}));
    // An existing key, a link or anything else at the path is never
    // written over; 0600 whatever the umask allows more of.
    const int fd = CreatePrivateFile(path);
    if (fd < 0) {
        // Kept at once, before building the message can change errno.
        const int error = errno;
        return fail(error == EEXIST ? texts::Tr(texts::kKeyExists) : std::strerror(error));
    }
    SigningKey key;
    PublicKey pk{};
    ::crypto_sign_keypair(pk.data(), key.secret_.data());
    std::string text = hexOf(key.secret_) + "\n";
    // The order matters: the mode is set before the first secret byte is written, and the sync
    // comes after the last.
    const bool written =
        MakeFilePrivate(fd) && WriteSome(fd, text.data(), text.size()) == std::ptrdiff_t(text.size()) && SyncFile(fd);
    ::sodium_memzero(text.data(), text.size());
    const int error = errno;
    // CloseFile stands first so that the descriptor is closed even when writing failed.
    if (!CloseFile(fd) || !written || !SyncFolderOf(path)) {
        RemoveFile(path); // half a key is no key
        return fail(std::strerror(error != 0 ? error : EIO));
    }
    *publicHex = hexOf(pk);
    return true;
}

std::optional<PublicKey> PublicKeyFromHex(std::string_view hex)
{
    PublicKey key{};
    // Checks the form only, 64 hex digits, not whether the bytes are a usable key.
    if (!fromHex(hex, &key))
        return std::nullopt;
    return key;
}

bool VerifySignature(std::string_view message, std::string_view signatureHex, const PublicKey &key)
{
    std::array<unsigned char, kSignatureBytes> signature{};
    // A signature that is not 128 hex digits gives false, just as a wrong one does.
    return sodiumReady() && fromHex(signatureHex, &signature) &&
           ::crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char *>(message.data()),
                                         message.size(), key.data()) == 0;
}

} // namespace files
