// Five named 32-bit values under one key, kept between runs.  The key is an
// INI file kept by QSettings (Velmar/Quillspan.ini under the user's
// configuration folder, or the file named by QUILLSPAN_SETTINGS).  It is
// read and written only when it is a regular file of a few kilobytes: a
// FIFO would block, a huge file would take long and much memory.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

// Negative codes of the key's operations.
constexpr int kKeyMissing = -1;
constexpr int kKeyUnreadable = -2;
constexpr int kKeyNotParsable = -3;
constexpr int kKeyNotWritable = -4;
constexpr int kValueMissing = -5;
constexpr int kValueWrongKind = -6;
constexpr int kKeyTooLarge = -7;

std::string SettingsKeyPath();

// The number of values the key holds, or a negative code.
int RegQueryInfoOnKey(int *valueCount);
// A value that reads as a 32-bit number, or a negative code (*value untouched).
int RegReadULong(const char *name, std::uint32_t *value);
// Writes a value, creating the key when missing; 0 or a negative code.
int RegWriteULong(const char *name, std::uint32_t value);
// The same for a value the program holds signed: written as it reads.
int RegWriteLong(const char *name, std::int32_t value);
// The text of a negative code.
std::string GetGeneralErrorString(int code);

} // namespace shell
