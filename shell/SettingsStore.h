// SPDX-License-Identifier: MIT
// Five named 32-bit values under one key, kept between runs.  The key is an
// INI file kept by QSettings (Velmar/Quillspan.ini under the user's
// configuration folder, or the file named by QUILLSPAN_SETTINGS).  It is
// read and written only when it is a regular file of a few kilobytes: a
// FIFO would block, a huge file would take long and much memory.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

// What an operation on the key came to.
enum class [[nodiscard]] StoreResult{
    Ok,
    KeyMissing,
    KeyUnreadable,
    KeyNotParsable,
    KeyNotWritable,
    ValueMissing,
    ValueWrongKind, // the value is no 32-bit number
    KeyTooLarge,
};

std::string SettingsKeyPath();

// The number of values the key holds into *valueCount.
StoreResult CountStoredValues(int *valueCount);
// A value that reads as a 32-bit number into *value (untouched on failure).
StoreResult ReadStoredValue(const char *name, std::uint32_t *value);
// Writes a value, creating the key when missing.
StoreResult WriteStoredValue(const char *name, std::uint32_t value);
// The same for a value the program holds signed: written as it reads.
StoreResult WriteStoredSignedValue(const char *name, std::int32_t value);
// What went wrong, for the user (empty for Ok).
std::string StoreResultText(StoreResult result);

} // namespace shell
