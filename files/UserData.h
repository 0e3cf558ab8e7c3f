// SPDX-License-Identifier: MIT
// Where the program keeps what it records for the user: the traffic log and
// the history of changes in "Quillspan" under the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share), the signing key and the
// program's settings under the user's config folder ($XDG_CONFIG_HOME, by
// default ~/.config).  A relative value of either variable is ignored, as
// the XDG base-directory rules say: it would make each working folder a
// history of its own.
#pragma once

#include <string>

namespace files {

std::string UserDataPath(const std::string &fileName);
// `relativePath` under the user's config folder ("Quillspan/signing.key").
std::string UserConfigPath(const std::string &relativePath);

constexpr const char *kTrafficLogName = "traffic.log";
constexpr const char *kHistoryName = "history.jsonl";

} // namespace files
