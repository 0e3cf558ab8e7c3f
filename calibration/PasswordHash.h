// SPDX-License-Identifier: MIT
// The calibration password is kept only as a salted PBKDF2-SHA256 hash:
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
#pragma once

#include <string>

namespace calibration {

// A new record for `password` with a fresh random salt.
std::string MakePasswordRecord(const std::string &password);

// True when `typed` is the password of `record`; the hashes are compared in
// constant time.  False for a record that cannot be read.
bool PasswordMatches(const std::string &record, const std::string &typed);

// True when `record` has the form above.
bool IsPasswordRecord(const std::string &record);

} // namespace calibration
