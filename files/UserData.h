// Where the program keeps what it records for the user: the traffic log and
// the history of changes, in "Quillspan" under the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share).
#pragma once

#include <string>

namespace files {

std::string UserDataPath(const std::string &fileName);

constexpr const char *kTrafficLogName = "traffic.log";
constexpr const char *kHistoryName = "history.jsonl";

} // namespace files
